// The drawing state: refused settings, the viewport and the current position, single pixels.
#include "screens.h"

namespace lector::graph {
namespace {

using StateTest = ScreenTest;

TEST_P(StateTest, InvalidSettingsAreRefusedAndLeaveTheStateAlone) {
  SetFillStyle(g, HatchFill, 1);
  SetFillStyle(g, 13, 1);
  EXPECT_EQ(GraphResult(g), grError);
  EXPECT_EQ(GetFillSettings(g).pattern, HatchFill);
  // This valid style gives the refused calls below something to spoil: a dashed pattern and a
  // thick line, both of which must survive.
  SetLineStyle(g, DashedLn, 0, ThickWidth);
  SetLineStyle(g, 5, 0, NormWidth);
  EXPECT_EQ(GraphResult(g), grError);
  SetLineStyle(g, SolidLn, 0, 2);
  EXPECT_EQ(GraphResult(g), grError);
  EXPECT_EQ(g.line.pattern, 0xF8F8);
  EXPECT_EQ(g.line.thickness, ThickWidth);
  SetViewPort(g, 10, 10, 50, 50, true);
  MoveTo(g, 7, 8);
  // In turn these leave the screen at the left, right and bottom, then have their corners swapped
  // in x and in y. They all ask for no clipping, so the clip check below would notice one that was
  // accepted.
  for (const ViewPort& v :
       {ViewPort{-1, 0, 5, 5}, ViewPort{0, 0, maxX + 1, 5}, ViewPort{0, 0, 5, maxY + 1},
        ViewPort{6, 0, 5, 5}, ViewPort{0, 6, 5, 5}}) {
    SetViewPort(g, v.x1, v.y1, v.x2, v.y2, false);
    EXPECT_EQ(GraphResult(g), grError);
  }
  EXPECT_EQ(GetViewSettings(g).x1, 10);
  EXPECT_EQ(GetViewSettings(g).x2, 50);
  EXPECT_TRUE(GetViewSettings(g).clip);
  EXPECT_EQ(GetX(g), 7);
  // Only the bits the screen can show are kept: 0x1F becomes 15 with 16 colours and 1 with two.
  SetColor(g, 0x1F);
  EXPECT_EQ(GetColor(g), 0x1F & ink);
}

TEST_P(StateTest, ClearViewPortClearsOnlyTheViewportAndHomesThePosition) {
  Bar(g, 0, 0, maxX, maxY);
  // Clipping is off, yet the clearing must still stop at the viewport's edges.
  SetViewPort(g, 10, 20, 30, 40, false);
  MoveTo(g, 5, 5);
  ClearViewPort(g);
  Frame expected = Blank();
  Box(expected, 0, 0, maxX, maxY, ink);
  Box(expected, 10, 20, 30, 40, 0);
  EXPECT_TRUE(Same(g.pixels, expected));
  EXPECT_EQ(GetX(g), 0);
  EXPECT_EQ(GetY(g), 0);
}

TEST_P(StateTest, PixelsAreViewportRelativeAndReadAsZeroOffTheScreen) {
  SetViewPort(g, 10, 20, 30, 40, true);
  PutPixel(g, 2, 3, ink);
  EXPECT_EQ(Pixel(12, 23), ink);
  EXPECT_EQ(GetPixel(g, 2, 3), ink);
  SetViewPort(g, 0, 0, maxX, maxY, true);
  // With the whole screen inked, a read that ran on into the next row would return ink: x = maxX +
  // 1 in row 0 is where pixel (0, 1) is stored.
  Bar(g, 0, 0, maxX, maxY);
  EXPECT_EQ(GetPixel(g, -1, 0), 0);
  EXPECT_EQ(GetPixel(g, maxX + 1, 0), 0);
  EXPECT_EQ(GetPixel(g, 0, maxY + 1), 0);
  EXPECT_EQ(GetPixel(g, maxX, maxY), ink);
}

INSTANTIATE_TEST_SUITE_P(Screens, StateTest, testing::ValuesIn(kScreens), ScreenName);

}  // namespace
}  // namespace lector::graph
