// A reader on a screen for the drawn figures: the text metrics set, the book code "15" with its
// picture file, messages of the area and of the loaded chapter, a seeded random engine, and a
// count of the toolbar marks.
#pragma once

#include <map>
#include <string>

#include "picture_fixture.h"
#include "render/text_styles.h"

namespace lector::test {

// A four-plane picture of one colour.
inline Bytes PlainPicture(int w, int h, int colour) {
  SamplePicture s;
  s.width = w;
  s.height = h;
  s.planes = 4;
  s.colour = [colour](int, int) { return colour; };
  return LiteralStream(DecodedPicture(s));
}

struct FigureBook : PictureBook {
  int toolbarMarks = 0;

  explicit FigureBook(const Screen& s) : PictureBook(s) {
    SetDefaultTextMetrics(reader);
    reader.directory.bookCode = "15";
    reader.random.seed(7);
    reader.hooks.markToolbarNotDrawn = [this](Reader&) { ++toolbarMarks; };
  }

  // Messages after the message base, as the loaded chapter holds them: texts[k] is message
  // messageCount + k.
  void SetChapterMessages(const std::map<int, std::string>& texts) {
    ChapterBuffer& c = reader.chapter;
    std::size_t pos = 0;
    for (const auto& [k, text] : texts) {
      const std::size_t entry = static_cast<std::size_t>(reader.messages.messageCount + k + 1);
      reader.messages.messageOffsetTable[entry] = static_cast<std::uint16_t>(pos);
      for (const char ch : text) c.bytes[pos++] = static_cast<std::uint8_t>(ch);
      c.bytes[pos++] = 13;
    }
    c.size = pos;
    c.chapterMessageStart = 1;
    c.chapterMessageCount = static_cast<std::uint16_t>(texts.empty() ? 0 : texts.rbegin()->first);
  }

  int Count(int colour) const {
    int n = 0;
    for (const std::uint8_t p : machine.graph.pixels) n += p == colour;
    return n;
  }
};

}  // namespace lector::test
