// The bevelled frame, the ring frame, the nested rectangles and the page geometry.
#include <gtest/gtest.h>

#include "page_fixture.h"
#include "render/frames.h"
#include "render/page_geometry.h"

namespace lector::test {
namespace {

// Draws frames on a page reader's screen and reads single pixels back to fix the position and
// colour of their lines. The drawing tests set the fill or pen colour first, because the interiors
// and nested rectangles take the one in force, and some also check which pen colour is left
// afterwards. The geometry tests at the end draw nothing and compare computed positions and the
// visibility of page quarters.
TEST(DrawFrame3D, ColourScreenBevelsLightTopLeftAndDarkBottomRight) {
  PageReader p(graph::Adapter::vga, graph::VGAHi);
  graph::SetFillStyle(p.g(), graph::SolidFill, 7);
  DrawFrame3D(p.reader, 100, 100, 200, 150, 15, 8, 0);
  EXPECT_EQ(p.Pixel(100, 100), 15);
  EXPECT_EQ(p.Pixel(101, 140), 15);
  EXPECT_EQ(p.Pixel(102, 140), 7);  // the interior, from 2 pixels in
  EXPECT_EQ(p.Pixel(200, 120), 8);
  EXPECT_EQ(p.Pixel(150, 149), 8);
  EXPECT_EQ(p.Pixel(99, 99), 0);  // no outline without style bit 2
  EXPECT_EQ(graph::GetColor(p.g()), 0);
}

TEST(DrawFrame3D, StyleBitsAddTheDeepBevelTheEngravingAndTheOutline) {
  PageReader p(graph::Adapter::vga, graph::VGAHi);
  graph::SetFillStyle(p.g(), graph::SolidFill, 7);
  // Style 7 sets bits 0, 1 and 2 together. Offsets count inward from the edges 100 and 200, so the
  // deep bevel is 3 pixels in, at 103 and 197, light on the left and dark on the right.
  DrawFrame3D(p.reader, 100, 100, 200, 150, 15, 8, 7);
  EXPECT_EQ(p.Pixel(103, 120), 15);  // the deep bevel
  EXPECT_EQ(p.Pixel(197, 120), 8);
  EXPECT_EQ(p.Pixel(110, 120), 15);  // the light engraving 10 pixels in
  EXPECT_EQ(p.Pixel(109, 120), 8);   // the dark one at 9
  EXPECT_EQ(p.Pixel(99, 99), 0);
  EXPECT_EQ(p.Pixel(201, 151), 0);
  EXPECT_EQ(p.Bounds(0).x1, 0);
}

TEST(DrawFrame3D, TwoColourScreenDrawsBlackBevelsAndALargerColourOneRectangle) {
  PageReader p(graph::Adapter::cga);
  graph::SetFillStyle(p.g(), graph::SolidFill, 1);
  DrawFrame3D(p.reader, 100, 50, 200, 90, 15, 8, 6);
  // The rectangle of colour 1 covers the outer bevel lines; the inner ones stay black.
  EXPECT_EQ(p.Pixel(101, 70), 0);
  EXPECT_EQ(p.Pixel(199, 70), 0);
  EXPECT_EQ(p.Pixel(200, 70), 0);
  // The rectangle runs from 100 to 201 and down to 91, one pixel past the right and bottom edges
  // passed in.
  EXPECT_EQ(p.Pixel(100, 70), 1);
  EXPECT_EQ(p.Pixel(201, 70), 1);
  EXPECT_EQ(p.Pixel(150, 91), 1);
  EXPECT_EQ(p.Pixel(103, 70), 1);  // no deep bevel on two colours
  EXPECT_EQ(graph::GetColor(p.g()), 1);
}

TEST(RingFrame, MaskA0DrawsWhiteBlackWhiteAtNineEightSevenAndNothingCloser) {
  PageReader p(graph::Adapter::vga, graph::VGAHi);
  // A background of 3 tells a black ring from pixels that were never drawn.
  p.Clear(3);
  graph::SetColor(p.g(), 5);
  // 0xA0 is 1010 0000: the 1 bits give white rings, the 0 between them a black one, and the zeros
  // after the last 1 draw nothing. The leftmost ring is at 100 - 9 = 91.
  RingFrame(p.reader, 100, 100, 200, 150, 0xA0);
  EXPECT_EQ(p.Pixel(91, 120), 15);
  EXPECT_EQ(p.Pixel(92, 120), 0);
  EXPECT_EQ(p.Pixel(93, 120), 15);
  for (int x = 94; x <= 100; ++x) EXPECT_EQ(p.Pixel(x, 120), 3) << x;
  EXPECT_EQ(p.Pixel(200 + 9 - 1, 120), 15);  // the right side ends one pixel short
  EXPECT_EQ(p.Pixel(150, 150 + 8 - 1), 0);
  EXPECT_EQ(graph::GetColor(p.g()), 5);
  const std::vector<std::uint8_t> before = p.g().pixels;
  RingFrame(p.reader, 300, 300, 310, 310, 0);
  EXPECT_EQ(p.g().pixels, before);
}

TEST(NestedRectangles, NarrowFromTheMarkDownToTheLine) {
  PageReader p(graph::Adapter::vga, graph::VGAHi);
  graph::SetColor(p.g(), 4);
  p.reader.render.columnLeft = 50;
  p.reader.render.textTop = 40;
  p.reader.text.anchorY = 60;
  NestedRectangles(p.reader, 0, 5, 200);
  EXPECT_EQ(p.Count(4), 0);
  NestedRectangles(p.reader, 2, 5, 200);
  const int bottom = 5 * p.reader.screen.lineHeight + 40;
  // The outer rectangle starts at the mark, anchorY 60, not at textTop, and is 200 wide from
  // columnLeft. The second lies 3 pixels further in at the sides and 2 at top and bottom.
  EXPECT_EQ(p.Bounds(4), (Rect{50, 60, 250, bottom}));
  EXPECT_EQ(p.Pixel(53, 62), 4);
  EXPECT_EQ(p.Pixel(247, bottom - 2), 4);
  EXPECT_EQ(p.Pixel(54, 70), 0);
}

TEST(PageGeometry, ColumnXSharesTheMarginsAndGaps) {
  PageReader p(graph::Adapter::vga, graph::VGAHi);
  // A single column is centred: (640 - 512) / 2 = 64.
  EXPECT_EQ(ColumnX(p.reader, 512, 1, 1), 64);
  // m = (640 − 2·256) / 3.2 = 40: columns at 40 and 40 + round(256 + 48).
  EXPECT_EQ(ColumnX(p.reader, 256, 2, 1), 40);
  // The gap is 1.2 margins, 48 pixels, so two margins and a gap make the divisor 3.2, and 344 +
  // 256 + 40 = 640 closes the row.
  EXPECT_EQ(ColumnX(p.reader, 256, 2, 2), 344);
  EXPECT_EQ(ScaleY(p.reader, 100), 137);  // 100 · 479 / 349 = 137.2
}

TEST(PageGeometry, QuarterHiddenOnlyInTheEnlargedViewOfATwoColumnPage) {
  PageReader p(graph::Adapter::vga, graph::VGAHi);
  RenderState& r = p.reader.render;
  for (int q = 1; q <= 4; ++q) EXPECT_FALSE(QuarterHidden(p.reader, q));
  r.focusMode = true;
  for (int q = 1; q <= 4; ++q) EXPECT_FALSE(QuarterHidden(p.reader, q));
  r.twoColumnPage = true;
  r.focusColumn = 2;
  r.focusLine = 1;
  EXPECT_TRUE(QuarterHidden(p.reader, 1));
  EXPECT_TRUE(QuarterHidden(p.reader, 2));
  EXPECT_FALSE(QuarterHidden(p.reader, 3));
  EXPECT_TRUE(QuarterHidden(p.reader, 4));
  // Numbers outside 1 to 4 are never hidden, even in the enlarged view.
  EXPECT_FALSE(QuarterHidden(p.reader, 0));
  EXPECT_FALSE(QuarterHidden(p.reader, 5));
}

}  // namespace
}  // namespace lector::test
