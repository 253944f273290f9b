// The text console of the stand-in PC: the 80×25 text screen memory with its mode, attribute
// and cursor; the BIOS keyboard buffer; the speaker tones of Sound and NoSound.
//
// Model: `memory` is the text screen memory (character, attribute pairs, 4000 bytes) that the
// programs read and write as the adapter's memory; the hosts show it when the graphics library is
// not active. Keystrokes enter the keyboard buffer only through `PushKey`, which hosts call at
// idle points.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace lector::console {

constexpr int kRows = 25;
constexpr std::size_t kMemorySize = 4000;
constexpr std::size_t kKeyboardCapacity = 15;  // the BIOS buffer holds 15 keystrokes

struct Keystroke {
  std::uint8_t ch = 0;    // character; 0 for an extended key
  std::uint8_t scan = 0;  // scan code
};

struct Tone {
  int hz = 0;
  std::int64_t ms = 0;
};

struct Console {
  int mode = 3;      // BIOS text mode: 0, 1 (40 columns), 2, 3 (80 columns), 7 (monochrome)
  int columns = 80;  // 40 or 80
  std::array<std::uint8_t, kMemorySize> memory{};
  int cursorX = 0, cursorY = 0;  // 0-based cell of the cursor
  std::uint8_t textAttr = 7;
  std::deque<Keystroke> keyboard;
  std::optional<std::uint8_t> pendingScan;  // the second byte of an extended key
  std::string transcript;  // bytes written since the text screen was last entered
  int speakerHz = 0;       // the tone sounding now, 0 = silent
  std::int64_t speakerSince = 0;
  std::vector<Tone> tones;  // the tones sounded so far, in order
};

// Puts a keystroke into the BIOS buffer; false (and nothing stored) when the buffer is full.
bool PushKey(Console& c, Keystroke k);

}  // namespace lector::console
