// The reader's global state of the screen, the colours and the run: `ScreenMetrics`,
// `ColourScheme` and `ReaderState`.
#pragma once

#include <cstdint>
#include <string>

namespace lector {

struct ScreenMetrics {
  std::int16_t maxX = 0, maxY = 0;
  std::int16_t centreX = 0, centreY = 0;
  std::int16_t barHeight = 16;  // the title strip and the toolbar strip: 16, or 9 on 200 lines
  std::int16_t lineHeight = 0;
  double yScale = 1.0;  // maxY / 349
};

// A screen of 200 lines or fewer: no room for the tall text styles, pictures drawn at half height.
constexpr bool ShortScreen(const ScreenMetrics& s) {
  return s.maxY < 200;
}

struct ColourScheme {
  std::int16_t colourClass = 15;  // GetMaxColor
  std::int16_t paperColour = 7;
  std::int16_t inkColour = 0;
  std::int16_t lightEdgeColour = 9;
  std::int16_t fillColour = 1;
  std::int16_t shadowEdgeColour = 6;
  std::int16_t pointerStyle = 0;
};

// A screen of two colours (cga, hercules): colour 0 and colour 1.
constexpr bool TwoColours(const ColourScheme& c) {
  return c.colourClass == 1;
}

// The bookmark page when no page is marked.
constexpr std::int16_t kNoBookmark = -100;
// The history page: the list of the pages gone through.
constexpr std::int16_t kHistoryPage = 1000;
// The page that carries the banner above its text.
constexpr std::int16_t kBannerPage = 2;

struct ReaderState {
  std::int16_t currentPage = 0;
  std::int16_t loadedChapter = -1;
  std::int16_t bookmarkPage = kNoBookmark;
  std::uint16_t menuMode = 0;
  bool leaveRequested = false;
  bool soundEnabled = true;
  bool optionsLoaded = false;
  std::uint16_t idleSeconds = 300;
  std::int16_t historyDepth = 1;
  std::int16_t displayMode = 0;
  std::int16_t graphDriver = 0;
  std::int16_t detectedMode = 0;
  std::string programDirectory;  // with the final backslash, as FSplit gives it
  std::string startDirectory;
  std::string notesDirectory;  // ends with a backslash unless empty
  std::uint8_t startTextAttr = 7;
  std::int16_t startCursorRow = 1;
  std::uint8_t startTextMode = 3;
};

}  // namespace lector
