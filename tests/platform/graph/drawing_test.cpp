// Lines, outlines, bars, ellipses and polygons on every screen: exact edges, fill patterns,
// clipping and the XOR write mode.
#include <array>
#include <utility>
#include <vector>

#include "platform/costs.h"
#include "screens.h"

namespace lector::graph {
namespace {

using DrawingTest = ScreenTest;

TEST_P(DrawingTest, BarFillsItsInclusiveCornersInEitherOrderWithoutOutline) {
  // With drawing colour 0, an outline would show as a dark rim inside the filled box.
  SetColor(g, 0);
  Bar(g, 30, 25, 10, 20);
  Frame expected = Blank();
  Box(expected, 10, 20, 30, 25, ink);
  EXPECT_TRUE(Same(g.pixels, expected));
}

// Rows as wide as the screen are filled at once: the rows cut off stay as they were, each row
// drawn takes its own row of the fill pattern, and only the pixels drawn are charged.
TEST_P(DrawingTest, ScreenWideBarsFillOnlyTheirVisibleRowsAndChargeThem) {
  Timing timing;
  g.timing = &timing;
  SetViewPort(g, 0, 10, maxX, 29, true);
  // In screen rows the bar runs from −30 to 14, of which the viewport shows 10 to 14: five rows,
  // each cut to the maxX + 1 pixels of the screen.
  Bar(g, -5, -40, maxX + 5, 4);
  Frame expected = Blank();
  Box(expected, 0, 10, maxX, 14, ink);
  EXPECT_TRUE(Same(g.pixels, expected));
  EXPECT_EQ(timing.now, 5 * (maxX + 1) * cost::fillPixel);

  SetFillStyle(g, LineFill, ink);  // two rows on, two off
  Bar(g, 0, 0, maxX, 100);
  // The pattern follows screen rows, not viewport rows: 10 and 11 have y & 3 equal to 2 and 3 and
  // turn to 0, 12 and 13 are inked.
  for (int y = 10; y <= 29; ++y) Box(expected, 0, y, maxX, y, (y & 3) < 2 ? ink : 0);
  EXPECT_TRUE(Same(g.pixels, expected));
  // Twenty more rows are charged, those of colour 0 included, since they are written too.
  EXPECT_EQ(timing.now, 25 * (maxX + 1) * cost::fillPixel);
}

// A row of pixels at once is PutPixel of each set bit: copied whatever the write mode, clipped
// per pixel, charged for every bit, and inked only where it drew.
TEST_P(DrawingTest, PutPixelsSetsTheBitsOfARowLikePutPixelEach) {
  Timing timing;
  g.timing = &timing;
  g.inkLog.on = true;
  g.inkLog.run = StartInkRun(g);
  SetWriteMode(g, XORPut);
  SetViewPort(g, 10, 5, 35, 30, true);  // columns 0..25 of the viewport
  // Bits 0..3 fall on columns −3..0, bit 10 on 7, bits 28..31 on 25..28.
  PutPixels(g, -3, 2, 0xF000040Fu, ink);
  // The viewport has rows 0 to 25, so nothing is drawn here, yet the eight set bits are still
  // charged.
  PutPixels(g, 0, 26, 0xFFu, ink);  // below the viewport
  Frame expected = Blank();
  for (int x : {10, 17, 35}) At(expected, x, 7) = static_cast<std::uint8_t>(ink);
  EXPECT_TRUE(Same(g.pixels, expected));
  // The first pattern has 4 + 1 + 4 = 9 set bits and the second 8, which makes 17, though only
  // three pixels were drawn.
  EXPECT_EQ(timing.now, 17 * cost::pixel);
  // The call below the viewport leaves no box, and the one box spans the three visible pixels, not
  // the clipped ones.
  ASSERT_EQ(g.inkLog.ink.size(), 1u);
  const InkBox b = g.inkLog.ink[0];
  EXPECT_EQ((std::array{b.x1, b.y1, b.x2, b.y2}), (std::array{10, 7, 35, 7}));
}

TEST_P(DrawingTest, RectangleDrawsItsEdgesOnTheGivenCoordinates) {
  // The corners are given in reverse, so the figure has to sort them.
  Rectangle(g, 40, 30, 5, 6);
  SetLineStyle(g, SolidLn, 0, ThickWidth);
  Rectangle(g, 60, 40, 90, 60);
  Frame expected = Blank();
  // Filling the outer box and blanking the one inside it leaves a frame one pixel wide.
  Box(expected, 5, 6, 40, 30, ink);
  Box(expected, 6, 7, 39, 29, 0);
  // A thick edge covers one pixel on either side of its coordinate: the left edge at 60 takes 59
  // to 61, so the blank inside starts at 62.
  Box(expected, 59, 39, 91, 61, ink);
  Box(expected, 62, 42, 88, 58, 0);
  EXPECT_TRUE(Same(g.pixels, expected));
}

TEST_P(DrawingTest, LinesDrawBothEndsAndRestartTheirPatternAtEachLine) {
  SetLineStyle(g, DottedLn, 0, NormWidth);
  Line(g, 3, 4, 12, 4);  // 0xCCCC: two on, two off
  MoveTo(g, 12, 8);
  // Drawn from right to left, the pattern starts at x 12. Had it run on from the ten pixels of the
  // line before, it would begin with its two blank pixels.
  LineTo(g, 3, 8);
  EXPECT_EQ(GetX(g), 3);
  EXPECT_EQ(GetY(g), 8);
  SetLineStyle(g, SolidLn, 0, ThickWidth);
  Line(g, 20, 10, 30, 12);  // x-major: three lines one above the other
  Line(g, 40, 10, 41, 20);  // y-major: three lines side by side
  Frame expected = Blank();
  for (int x : {3, 4, 7, 8, 11, 12}) At(expected, x, 4) = static_cast<std::uint8_t>(ink);
  for (int x : {12, 11, 8, 7, 4, 3}) At(expected, x, 8) = static_cast<std::uint8_t>(ink);
  for (int d = -1; d <= 1; ++d) {
    EXPECT_EQ(Pixel(20, 10 + d), ink);
    EXPECT_EQ(Pixel(30, 12 + d), ink);
    EXPECT_EQ(Pixel(40 + d, 10), ink);
    EXPECT_EQ(Pixel(41 + d, 20), ink);
  }
  EXPECT_EQ(Pixel(20, 13), 0);
  EXPECT_EQ(Pixel(38, 10), 0);
  SetFillStyle(g, EmptyFill, 0);  // the thick lines are checked; blank them for the comparison
  // Reaches both thick lines but neither dotted one, which lie in columns 3 to 12.
  Bar(g, 15, 5, 50, 25);
  EXPECT_TRUE(Same(g.pixels, expected));
}

TEST_P(DrawingTest, ClippingViewportLimitsEveryFigureToItself) {
  SetViewPort(g, 100, 50, 200, 120, true);
  EXPECT_EQ(GetX(g), 0);
  Line(g, -40, 10, 400, 10);
  Rectangle(g, -5, -5, 500, 500);
  Circle(g, 0, 0, 30);
  FillEllipse(g, 100, 70, 20, 20);
  const std::array<PointType, 3> poly{{{-30, 30}, {150, 40}, {-30, 90}}};
  FillPoly(g, poly);
  // Screen columns 99 and 201, the first ones outside the viewport on either side.
  PutPixel(g, -1, 5, ink);
  PutPixel(g, 101, 5, ink);
  Frame outside = g.pixels;
  // Blanking the viewport in a copy leaves only what was drawn outside it, so the copy must equal
  // an empty screen whatever the figures look like.
  Box(outside, 100, 50, 200, 120, 0);
  EXPECT_TRUE(Same(outside, Blank()));
  // The line at viewport row 10 lies on screen row 60 and must reach both edges of the viewport,
  // so clipping may not cut too much either.
  EXPECT_EQ(Pixel(100, 60), ink);
  EXPECT_EQ(Pixel(200, 60), ink);

  Bar(g, -50, -50, 5000, 5000);
  Frame expected = Blank();
  Box(expected, 100, 50, 200, 120, ink);
  EXPECT_TRUE(Same(g.pixels, expected));
}

TEST_P(DrawingTest, UnclippedViewportOffsetsDrawingAndStopsOnlyAtTheScreenEdges) {
  SetViewPort(g, 100, 50, 200, 120, false);
  // Without clipping the viewport only shifts: the left edge falls on 100 − 50 = 50 and the top on
  // 0, and the screen cuts the rest.
  Bar(g, -50, -50, 5000, 5000);
  Frame expected = Blank();
  Box(expected, 50, 0, maxX, maxY, ink);
  EXPECT_TRUE(Same(g.pixels, expected));

  SetViewPort(g, 0, 0, maxX, maxY, true);
  SetFillStyle(g, EmptyFill, 0);
  Bar(g, 0, 0, maxX, maxY);
  SetLineStyle(g, SolidLn, 0, ThickWidth);
  // A thick line on row 0 covers rows −1 to 1, so two are visible. The rectangle one pixel outside
  // the screen shows just its inner row or column on each side.
  Line(g, -200, 0, maxX + 200, 0);
  Rectangle(g, -1, -1, maxX + 1, maxY + 1);
  Circle(g, maxX, maxY, 40);
  FillEllipse(g, 0, maxY, 30, 30);
  expected = Blank();
  Box(expected, 0, 0, maxX, 1, ink);
  Box(expected, 0, 0, 0, maxY, ink);
  Box(expected, 0, maxY, maxX, maxY, ink);
  Box(expected, maxX, 0, maxX, maxY, ink);
  Frame edges = g.pixels;
  // The curves in these two corners are blanked on both sides of the comparison, since their exact
  // pixels are not worked out here. The margins of 45 and 35 leave room around radii of 40 and 30.
  Box(edges, maxX - 45, maxY - 45, maxX, maxY, 0);
  Box(edges, 0, maxY - 35, 35, maxY, 0);
  Box(expected, maxX - 45, maxY - 45, maxX, maxY, 0);
  Box(expected, 0, maxY - 35, 35, maxY, 0);
  EXPECT_TRUE(Same(edges, expected));
  EXPECT_EQ(Pixel(maxX - 40, maxY - 1), ink);
}

TEST_P(DrawingTest, XorFiguresShowEveryPixelOnceAndVanishWhenDrawnAgain) {
  // A hatched ground puts both ink and colour 0 under the figures, so XOR is tried on each.
  SetFillStyle(g, XHatchFill, ink);
  Bar(g, 0, 0, 120, 80);
  const Frame background = g.pixels;
  SetWriteMode(g, XORPut);
  const std::array<PointType, 4> poly{{{70, 5}, {110, 40}, {75, 70}, {90, 20}}};
  struct Case {
    int thickness, outlinePixels;
  };
  // The frame of 21 by 11 pixels has 2 * 21 + 2 * 9 = 60. The thick one is 23 by 13 less a hole of
  // 17 by 7, so 299 − 119 = 180. A corner drawn twice would cancel itself and lower the count.
  for (const Case c : {Case{NormWidth, 60}, Case{ThickWidth, 180}}) {
    SCOPED_TRACE(c.thickness);
    SetLineStyle(g, SolidLn, 0, c.thickness);
    Rectangle(g, 10, 10, 30, 20);
    EXPECT_EQ(Differences(g.pixels, background), c.outlinePixels);
    Rectangle(g, 10, 10, 30, 20);
    EXPECT_TRUE(Same(g.pixels, background));
    Line(g, 5, 60, 60, 35);
    EXPECT_NE(g.pixels, background);
    Line(g, 5, 60, 60, 35);
    DrawPoly(g, poly);
    DrawPoly(g, poly);
    EXPECT_TRUE(Same(g.pixels, background));
  }
  PutPixel(g, 1, 1, ink);  // always a copy
  EXPECT_EQ(Pixel(1, 1), ink);
}

TEST_P(DrawingTest, FillPatternsFollowTheScreenGridWithZeroBitsInColourZero) {
  struct Case {
    int pattern;
    std::array<std::uint8_t, 8> rows;
  };
  const Case cases[] = {
      {InterleaveFill, {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33}},
      {WideDotFill, {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00}},
      {CloseDotFill, {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00}},
      {UserFill, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    SetViewPort(g, 0, 0, maxX, maxY, true);
    Bar(g, 0, 0, 40, 40);  // solid ink underneath
    // An origin that is no multiple of 8 would shift the pattern if it were counted from the
    // viewport.
    SetViewPort(g, 3, 5, maxX, maxY, true);
    if (c.pattern == UserFill) {
      SetFillPattern(g, c.rows, ink);
    } else {
      SetFillStyle(g, c.pattern, ink);
    }
    EXPECT_EQ(GetFillSettings(g).pattern, c.pattern);
    Bar(g, 0, 0, 20, 15);
    // The bar covers screen columns 3 to 23 and rows 5 to 20. For InterleaveFill at (3, 5), row 5
    // is 0x33 and the bit is 0x80 >> 3 = 0x10, which is set, so the pixel is inked.
    for (int y = 5; y <= 20; ++y)
      for (int x = 3; x <= 23; ++x)
        ASSERT_EQ(Pixel(x, y),
                  (c.rows[static_cast<std::size_t>(y % 8)] & (0x80 >> (x % 8))) ? ink : 0)
            << x << "," << y;
    // The next case starts with a bar that has to be solid, so the pattern is taken off again.
    SetFillStyle(g, SolidFill, ink);
  }
}

TEST_P(DrawingTest, CircleIsRoundOnScreenAndIgnoresTheLinePattern) {
  int xAsp = 0, yAsp = 0;
  GetAspectRatio(g, xAsp, yAsp);
  // Half of yAsp is added so that the division rounds to the nearest; with equal aspects ry is 40,
  // the same as r.
  const int r = 40, ry = (r * xAsp + yAsp / 2) / yAsp;
  SetLineStyle(g, DottedLn, 0, NormWidth);
  Circle(g, 100, 100, r);
  const Frame circle = g.pixels;
  using Points = std::vector<std::pair<int, int>>;
  for (const auto& [x, y] :
       Points{{100 - r, 100}, {100 + r, 100}, {100, 100 - ry}, {100, 100 + ry}})
    EXPECT_EQ(Pixel(x, y), ink) << x << "," << y;
  // Blank neighbours on both sides of the left point show that the outline is one pixel wide there
  // and the inside is not filled.
  for (const auto& [x, y] : Points{{100 - r - 1, 100},
                                   {100 + r + 1, 100},
                                   {100, 100 - ry - 1},
                                   {100, 100 + ry + 1},
                                   {100 - r + 1, 100},
                                   {100, 100}})
    EXPECT_EQ(Pixel(x, y), 0) << x << "," << y;
  for (int y = 100 - ry; y <= 100 + ry; ++y)  // symmetric about both axes
    for (int d = 0; d <= r; ++d) {
      ASSERT_EQ(Pixel(100 - d, y), Pixel(100 + d, y));
      // The centre is on row 100, so row y mirrors to 200 − y.
      ASSERT_EQ(Pixel(100 + d, y), Pixel(100 + d, 200 - y));
    }

  // FillEllipse with an empty fill on a blank screen leaves just the same outline.
  g.pixels = Blank();
  SetFillStyle(g, EmptyFill, ink);
  // The dotted line style is still set, so this also shows that the ellipse's outline ignores it.
  // The empty fill writes only 0 inside.
  FillEllipse(g, 100, 100, r, ry);
  EXPECT_TRUE(Same(g.pixels, circle));
}

TEST_P(DrawingTest, FillEllipseFillsInsideItsOutline) {
  SetFillStyle(g, SolidFill, ink);
  SetColor(g, ink);
  FillEllipse(g, 60, 50, 30, 20);
  for (int y = 50; y <= 70; ++y) {
    int first = -1, last = -1;
    for (int x = 0; x < 200; ++x)
      if (Pixel(x, y)) {
        if (first < 0) first = x;
        last = x;
      }
    // Has to stop the test on an empty row, or the loop below would start at x −1.
    ASSERT_GE(first, 0) << y;
    // No gap is allowed between the first and last inked pixel, so the fill must meet the outline
    // on both sides.
    for (int x = first; x <= last; ++x) ASSERT_EQ(Pixel(x, y), ink) << x << "," << y;
  }
  EXPECT_EQ(Pixel(30, 50), ink);
  EXPECT_EQ(Pixel(29, 50), 0);
  EXPECT_EQ(Pixel(60, 71), 0);
}

TEST_P(DrawingTest, FillPolyOfARectangleEqualsBarAndRectangle) {
  // Gives 2 where ink is 15 and 0 where ink is 1. Either differs from the outline's colour, so a
  // fill drawn over the outline would show.
  const int fillColour = 2 & ink;
  SetFillStyle(g, SolidFill, fillColour);
  Bar(g, 10, 10, 40, 30);
  Rectangle(g, 10, 10, 40, 30);
  const Frame expected = g.pixels;
  g.pixels = Blank();
  // The first corner is not repeated at the end: FillPoly closes the figure itself.
  const std::array<PointType, 4> square{{{10, 10}, {40, 10}, {40, 30}, {10, 30}}};
  FillPoly(g, square);
  EXPECT_TRUE(Same(g.pixels, expected));
}

TEST_P(DrawingTest, FillPolyUsesTheEvenOddRuleAndDrawPolyClosesOnlyWhenAsked) {
  // An outline in colour 0 leaves only the fill to be seen.
  SetColor(g, 0);
  const std::array<PointType, 5> star{{{50, 0}, {80, 90}, {0, 30}, {100, 30}, {20, 90}}};
  FillPoly(g, star);
  EXPECT_EQ(Pixel(50, 50), 0);    // the centre crosses the outline twice
  EXPECT_EQ(Pixel(50, 20), ink);  // a point
  EXPECT_EQ(Pixel(25, 35), ink);

  g.pixels = Blank();
  SetColor(g, ink);
  // The side missing from this figure is the diagonal through (10, 10), so that pixel tells
  // whether DrawPoly closed it.
  const std::array<PointType, 3> open{{{0, 0}, {20, 0}, {20, 20}}};
  DrawPoly(g, open);
  EXPECT_EQ(Pixel(10, 10), 0);
  const std::array<PointType, 4> closed{{{0, 0}, {20, 0}, {20, 20}, {0, 0}}};
  DrawPoly(g, closed);
  EXPECT_EQ(Pixel(10, 10), ink);
}

// Runs each test once for each entry of kScreens, so expected values have to be put in terms of
// ink, maxX and maxY, or hold on all of them.
INSTANTIATE_TEST_SUITE_P(Screens, DrawingTest, testing::ValuesIn(kScreens), ScreenName);

}  // namespace
}  // namespace lector::graph
