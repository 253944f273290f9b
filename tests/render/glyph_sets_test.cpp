// The glyph sets: their cells and ranges, the telling rows of their designs, and that every
// Western letter of code page 437 has a glyph wherever a set reaches it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "render/glyph_set.h"

namespace lector {
namespace {

std::vector<std::uint8_t> BytesOf(GlyphSetId id, int code) {
  const GlyphSet& s = GlyphSetOf(id);
  const int n = s.columnMajor ? s.width : s.height;
  const auto from = s.bytes.begin() + (code - s.firstCode) * n;
  return {from, from + n};
}

TEST(GlyphSets, CellsRangesAndLayoutsAreThoseOfTheStyles) {
  struct Case {
    GlyphSetId id;
    int width, height, first, last;
    bool columns;
  };
  const Case cases[] = {
      {GlyphSetId::a, 8, 8, 32, 255, false},  {GlyphSetId::b, 8, 8, 32, 175, false},
      {GlyphSetId::c, 5, 8, 32, 201, true},   {GlyphSetId::d, 8, 14, 32, 236, false},
      {GlyphSetId::e, 8, 10, 32, 175, false}, {GlyphSetId::f, 8, 13, 32, 175, false},
      {GlyphSetId::g, 8, 18, 32, 174, false},
  };
  for (const Case& c : cases) {
    const GlyphSet& s = GlyphSetOf(c.id);
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.height, c.height);
    EXPECT_EQ(s.firstCode, c.first);
    EXPECT_EQ(s.lastCode, c.last);
    EXPECT_EQ(s.columnMajor, c.columns);
    const int perGlyph = c.columns ? c.width : c.height;
    EXPECT_EQ(s.bytes.size(), static_cast<std::size_t>((c.last - c.first + 1) * perGlyph));
  }
}

TEST(GlyphSets, TellingRowsAreByteForByte) {
  using Bytes = std::vector<std::uint8_t>;
  EXPECT_EQ(BytesOf(GlyphSetId::a, 'A'), (Bytes{0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0x00}));
  EXPECT_EQ(BytesOf(GlyphSetId::a, 164), (Bytes{0x7C, 0x00, 0xBC, 0x66, 0x66, 0x66, 0xE6, 0x00}));
  EXPECT_EQ(BytesOf(GlyphSetId::b, 'A'), (Bytes{0x18, 0x3C, 0x66, 0x66, 0x7E, 0x66, 0x66, 0x00}));
  EXPECT_EQ(BytesOf(GlyphSetId::c, 'A'), (Bytes{0x3E, 0x48, 0x88, 0x48, 0x3E}));
}

TEST(GlyphSets, ColumnMajorPixelsReadTopRowFromTheHighBit) {
  const GlyphSet& c = GlyphSetOf(GlyphSetId::c);
  EXPECT_TRUE(GlyphPixel(c, 'A', 2, 0));  // the apex
  EXPECT_FALSE(GlyphPixel(c, 'A', 0, 0));
  EXPECT_TRUE(GlyphPixel(c, 'A', 0, 6));   // the left foot
  EXPECT_FALSE(GlyphPixel(c, 'A', 5, 0));  // outside the cell
  EXPECT_FALSE(GlyphPixel(c, 202, 0, 0));  // outside the range
}

TEST(GlyphSets, EveryWesternLetterHasAGlyphWhereTheSetReachesIt) {
  // ü é â ä à å ç ê ë è ï î ì Ä Å É æ Æ ô ö ò û ù ÿ Ö Ü á í ó ú ñ Ñ ª º ¿ ¡ « » and Ç.
  const std::string letters =
      "\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F\x90\x91\x92\x93\x94\x95\x96"
      "\x97\x98\x99\x9A\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xAD\xAE\xAF\x80"
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (GlyphSetId id : {GlyphSetId::a, GlyphSetId::b, GlyphSetId::c, GlyphSetId::d, GlyphSetId::e,
                        GlyphSetId::f, GlyphSetId::g}) {
    const GlyphSet& s = GlyphSetOf(id);
    for (char ch : letters) {
      const int code = static_cast<std::uint8_t>(ch);
      if (code > s.lastCode) continue;
      bool ink = false;
      for (int r = 0; r < s.height; ++r)
        for (int c = 0; c < s.width; ++c) ink = ink || GlyphPixel(s, code, c, r);
      EXPECT_TRUE(ink) << "set " << static_cast<int>(id) << " code " << code;
    }
  }
}

TEST(GlyphSets, AccentedLettersDifferFromTheirBaseLetters) {
  const std::array<std::array<int, 2>, 6> pairs{
      {{'u', 129}, {'e', 130}, {'n', 164}, {'N', 165}, {'A', 142}, {'c', 135}}};
  for (GlyphSetId id : {GlyphSetId::a, GlyphSetId::b, GlyphSetId::c, GlyphSetId::d, GlyphSetId::e,
                        GlyphSetId::f, GlyphSetId::g})
    for (const auto& [base, accented] : pairs)
      EXPECT_NE(BytesOf(id, base), BytesOf(id, accented))
          << "set " << static_cast<int>(id) << " code " << accented;
}

TEST(GlyphSets, CapitalsOfSetGStandOnRowsThreeToFourteen) {
  const GlyphSet& g = GlyphSetOf(GlyphSetId::g);
  for (int code = 'A'; code <= 'Z'; ++code) {
    int top = -1, bottom = -1;
    for (int r = 0; r < g.height; ++r)
      for (int c = 0; c < g.width; ++c)
        if (GlyphPixel(g, code, c, r)) {
          if (top < 0) top = r;
          bottom = r;
        }
    EXPECT_EQ(top, 3) << static_cast<char>(code);
    EXPECT_EQ(bottom, 14) << static_cast<char>(code);
  }
}

}  // namespace
}  // namespace lector
