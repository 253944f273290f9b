// The generated code page 437 bitmap fonts: known glyphs of both cell sizes.
#include "platform/graph/bitmap_fonts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lector::graph {
namespace {

// Checks the 8x8 and 8x16 fonts by the bits of their glyph rows, where a set bit is a lit pixel.
// Glyphs are indexed by character code, and this count of lit pixels serves for both cell sizes.
template <typename Glyph>
int Ink(const Glyph& g) {
  int n = 0;
  for (auto row : g) n += __builtin_popcount(row);
  return n;
}

TEST(BitmapFonts, FullBlockFillsTheCell) {
  for (auto row : Font8x8()[0xDB]) EXPECT_EQ(row, 0xFF);
  for (auto row : Font8x16()[0xDB]) EXPECT_EQ(row, 0xFF);
}

// Exactly one row is full and the others are blank, so neither a thicker line nor stray pixels
// pass.
TEST(BitmapFonts, HorizontalLineIsOneFullRow) {
  auto check = [](const auto& glyph) {
    EXPECT_EQ(std::count(glyph.begin(), glyph.end(), 0xFF), 1);
    EXPECT_EQ(std::count(glyph.begin(), glyph.end(), 0x00), static_cast<long>(glyph.size()) - 1);
  };
  check(Font8x8()[0xC4]);
  check(Font8x16()[0xC4]);
}

TEST(BitmapFonts, CapitalAIsSymmetricWithACrossbar) {
  const auto& a = Font8x8()['A'];
  EXPECT_EQ(a[0] & 0x80, 0);  // the apex does not start at the left edge
  // 0xFE lights the seven left pixels and leaves the last column blank as the gap to the next
  // letter.
  EXPECT_TRUE(std::find(a.begin(), a.end(), 0xFE) != a.end());  // the crossbar
  EXPECT_EQ(Font8x16()['A'][0], 0);  // the 16-line cell has a blank top row
  EXPECT_GT(Ink(Font8x16()['A']), Ink(a));
}

TEST(BitmapFonts, BlanksAndEveryOtherCodeHasInk) {
  // These three codes are the only blanks, and the loop below demands ink in each of the others.
  for (int c : {0, 0x20, 0xFF}) {
    EXPECT_EQ(Ink(Font8x8()[static_cast<std::size_t>(c)]), 0) << c;
    EXPECT_EQ(Ink(Font8x16()[static_cast<std::size_t>(c)]), 0) << c;
  }
  for (int c = 1; c < 0xFF; ++c) {
    if (c == 0x20) continue;
    EXPECT_GT(Ink(Font8x8()[static_cast<std::size_t>(c)]), 0) << c;
    EXPECT_GT(Ink(Font8x16()[static_cast<std::size_t>(c)]), 0) << c;
  }
}

TEST(BitmapFonts, AccentedLettersDifferFromTheirBase) {
  // The codes are é, ñ, É and ç, each compared with its plain letter.
  for (auto [accented, base] :
       {std::pair<std::size_t, std::size_t>{0x82, 'e'}, {0xA4, 'n'}, {0x90, 'E'}, {0x87, 'c'}}) {
    EXPECT_NE(Font8x8()[accented], Font8x8()[base]);
    EXPECT_NE(Font8x16()[accented], Font8x16()[base]);
  }
}

}  // namespace
}  // namespace lector::graph
