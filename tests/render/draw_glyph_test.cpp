// DrawGlyph: the plain, italic and shadow effects, the effects that draw nothing, style 8's
// doubled dots, style 13's squeezed rows and the lines standing for code 0xC4.
#include <gtest/gtest.h>

#include "render/glyph_set.h"
#include "render/text_styles.h"
#include "render_fixture.h"

namespace lector {
namespace {

constexpr int kInk = 15, kAccent = 4;
constexpr int kX = 100, kY = 50;

class DrawGlyphTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    graph::SetColor(machine.graph, kInk);
    reader.text.accentColour = kAccent;
  }
  void Draw(std::uint8_t code, int style, int effect) {
    graph::MoveTo(machine.graph, kX, kY);
    DrawGlyph(reader, kX, kY, code, style, effect);
  }
};

TEST_F(DrawGlyphTest, PlainGlyphIsTheSetBitsInTheCurrentColour) {
  Draw('A', 0, 0);
  const GlyphSet& a = GlyphSetOf(GlyphSetId::a);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      EXPECT_EQ(Pixel(kX + c, kY + r), GlyphPixel(a, 'A', c, r) ? kInk : 0) << c << "," << r;
  EXPECT_EQ(graph::GetColor(machine.graph), kInk);
}

TEST_F(DrawGlyphTest, ItalicShiftsEachRowLeftByHalfItsNumber) {
  Draw('|', 0, 1);  // set A's bar: columns 2 and 3 on rows 0 to 7
  for (int r = 0; r < 8; ++r) {
    const int x = kX + 2 - r / 2 + 4;
    EXPECT_EQ(Pixel(x, kY + r), kInk) << r;
    EXPECT_EQ(Pixel(x + 1, kY + r), kInk) << r;
    EXPECT_EQ(Pixel(x + 2, kY + r), 0) << r;
  }
}

TEST_F(DrawGlyphTest, ShadowTestsTheNeighbourBeforeSettingIt) {
  // Set A's full stop is the 2×2 block of columns 2-3, rows 5-6. Towards (−1, −1) the shadow of
  // its lower right dot falls on its upper left dot, which already shows the current colour and
  // keeps it.
  graph::PutPixel(machine.graph, kX + 1, kY + 4, kInk);  // a neighbour that is already ink
  Draw('.', 0, 16);
  EXPECT_EQ(Pixel(kX + 2, kY + 5), kInk);
  EXPECT_EQ(Pixel(kX + 1, kY + 4), kInk);
  EXPECT_EQ(Pixel(kX + 2, kY + 4), kAccent);
  EXPECT_EQ(Pixel(kX + 1, kY + 5), kAccent);
  EXPECT_EQ(Pixel(kX + 3, kY + 6), kInk);
  EXPECT_EQ(Pixel(kX + 4, kY + 7), 0);
}

TEST_F(DrawGlyphTest, ShadowsFallInTheirFourDirectionsOneOrTwoPixelsFar) {
  struct Case {
    int effect, dx, dy;
    bool twoPixels;
  };
  const Case cases[] = {{16, -1, -1, false}, {18, 1, -1, false}, {20, -1, 1, false},
                        {22, 1, 1, false},   {17, -1, -1, true}, {23, 1, 1, true}};
  for (const Case& c : cases) {
    ClearScreen();
    Draw(250, 0, c.effect);  // set A's middle dot: the single pixel at column 3, row 3
    EXPECT_EQ(Pixel(kX + 3, kY + 3), kInk) << c.effect;
    EXPECT_EQ(Pixel(kX + 3 + c.dx, kY + 3 + c.dy), kAccent) << c.effect;
    EXPECT_EQ(Pixel(kX + 3 + 2 * c.dx, kY + 3 + 2 * c.dy), c.twoPixels ? kAccent : 0) << c.effect;
    EXPECT_EQ(InkCount(), c.twoPixels ? 3 : 2) << c.effect;
  }
}

TEST_F(DrawGlyphTest, TwoColourScreensDrawNoShadow) {
  Enter(graph::Adapter::cga);
  graph::SetColor(machine.graph, 1);
  Draw(250, 0, 23);
  EXPECT_EQ(InkCount(), 1);
}

TEST_F(DrawGlyphTest, OtherEffectsFillersAndStrokedStylesDrawNothing) {
  for (int effect : {2, 15, 24, 99}) Draw('A', 0, effect);
  for (int style : {1, 2, 4, 9, 14, 15, 16}) Draw('A', style, 0);
  Draw(219, 0, 0);
  Draw(255, 7, 0);
  Draw(31, 0, 0);   // below every set
  Draw(200, 3, 0);  // beyond set B
  EXPECT_EQ(InkCount(), 0);
}

TEST_F(DrawGlyphTest, StyleEightDoublesEveryDotOfSetD) {
  Draw('|', 8, 0);
  const GlyphSet& d = GlyphSetOf(GlyphSetId::d);
  int dots = 0;
  for (int r = 1; r < 14; ++r)
    for (int c = 0; c < 8; ++c)
      if (GlyphPixel(d, '|', c, r)) {
        ++dots;
        EXPECT_EQ(Pixel(kX + 2 * c, kY + r), kInk);
        EXPECT_EQ(Pixel(kX + 2 * c + 1, kY + r), kInk);
      }
  EXPECT_EQ(InkCount(), 2 * dots);  // row 0 is left out
  ClearScreen();
  Draw('|', 8, 1);
  for (int r = 1; r < 14; ++r)
    for (int c = 0; c < 8; ++c)
      if (GlyphPixel(d, '|', c, r)) {
        EXPECT_EQ(Pixel(kX + 2 * c - r / 2 + 8, kY + r), kInk);
        EXPECT_EQ(Pixel(kX + 2 * c - r / 2 + 9, kY + r), kInk);
      }
}

TEST_F(DrawGlyphTest, StyleEightUsesSetAOnTwoHundredLines) {
  Enter(graph::Adapter::cga);
  graph::SetColor(machine.graph, 1);
  Draw('.', 8, 0);  // set A's full stop doubled: columns 4 to 7, rows 5 and 6
  for (int x = 4; x < 8; ++x) {
    EXPECT_EQ(Pixel(kX + x, kY + 5), 1);
    EXPECT_EQ(Pixel(kX + x, kY + 6), 1);
  }
  EXPECT_EQ(InkCount(), 8);
}

TEST_F(DrawGlyphTest, StyleThirteenSqueezesSetCIntoSixRowsIgnoringEffects) {
  Draw('A', 13, 23);
  // Column 0 of set C's "A" holds rows 2 to 6, plotted on rows 1, 2, 2, 3, 4; column 2 rows 0
  // and 4, plotted on 0 and 2.
  for (int r = 0; r < 6; ++r) EXPECT_EQ(Pixel(kX, kY + r), r >= 1 && r <= 4 ? kInk : 0) << r;
  for (int r = 0; r < 6; ++r) EXPECT_EQ(Pixel(kX + 2, kY + r), r == 0 || r == 2 ? kInk : 0) << r;
  EXPECT_EQ(Ink().maxY, kY + 4);
  EXPECT_EQ(Pixel(kX - 1, kY), 0);  // no shadow
}

TEST_F(DrawGlyphTest, HorizontalBarIsALineFromThePenInTheSetsWithoutIt) {
  struct Case {
    int style, length, row;
  };
  const Case cases[] = {{3, 8, 3}, {6, 7, 3}, {10, 8, 4}, {11, 8, 7}, {12, 8, 10}};
  for (const Case& c : cases) {
    ClearScreen();
    graph::MoveTo(machine.graph, kX - 2, 0);  // the line starts at the pen's x
    DrawGlyph(reader, kX, kY, 0xC4, c.style, 0);
    const InkBounds b = Ink();
    EXPECT_EQ(b.minX, kX - 2) << c.style;
    EXPECT_EQ(b.maxX, kX + c.length) << c.style;
    EXPECT_EQ(b.minY, kY + c.row) << c.style;
    EXPECT_EQ(b.maxY, kY + c.row) << c.style;
  }
  ClearScreen();
  Draw(0xC4, 5, 0);  // style 5 draws set C's own glyph
  EXPECT_EQ(Ink().maxX, kX + 4);
}

}  // namespace
}  // namespace lector
