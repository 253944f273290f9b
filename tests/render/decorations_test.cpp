// The line decorations: bands, box-drawing characters, ornaments and large initial letters.
#include <gtest/gtest.h>

#include <string>

#include "../markup.h"
#include "render/text_line.h"
#include "render/text_styles.h"
#include "render_fixture.h"

namespace lector {
namespace {

class DecorationsTest : public RenderTest {
 protected:
  void SetUp() override { EnterScreen(graph::Adapter::ega); }
  void EnterScreen(graph::Adapter adapter) {
    Enter(adapter);
    SelectTextStyle(reader, 0);
    graph::SetColor(machine.graph, 15);
    graph::SetFillStyle(machine.graph, graph::SolidFill, 1);
    ClearScreen();
  }
};

TEST_F(DecorationsTest, BandsFillOrOutlineBehindTheirText) {
  // "ab" in style 0 is 16 wide; the band reaches a quarter of the cell height above and below.
  const int b = StyleMetrics(reader, 0).baseline;
  DrawTextLine(reader, 40, 100, Markup("{band}4ab{/band}"), 0, 0, 0);
  EXPECT_EQ(Pixel(40, 100 + b - 2), 4);
  EXPECT_EQ(Pixel(56, 100 + b + 10), 4);
  EXPECT_EQ(Pixel(57, 100 + b), 0);
  EXPECT_EQ(graph::GetFillSettings(machine.graph).colour, 1);
  ClearScreen();
  DrawTextLine(reader, 40, 100, Markup("{bandline}4ab{/band}"), 0, 0, 0);
  EXPECT_EQ(Pixel(40, 100 + b), 15);     // the outline in the current colour
  EXPECT_EQ(Pixel(41, 100 + b - 1), 0);  // not filled
  EnterScreen(graph::Adapter::cga);
  DrawTextLine(reader, 40, 100, Markup("{band}1  {/band}"), 0, 0, 0);
  EXPECT_EQ(InkCount(), 0);
}

TEST_F(DecorationsTest, BoxCharactersAndThePenAfterThem) {
  const int lh = reader.screen.lineHeight;
  DrawTextLine(reader, 40, 100, "\x1b\xc4\x1b\xb3", 0, 0, 0);
  const int b = StyleMetrics(reader, 0).baseline;
  EXPECT_EQ(Pixel(40, 100 + b + lh / 2), 15);
  EXPECT_EQ(Pixel(48, 100 + b + lh / 2), 15);
  EXPECT_EQ(Pixel(51, 100 + b), 15);  // the vertical of the second, 8 pixels on
  EXPECT_EQ(Pixel(51, 100 + b + lh), 15);
  EXPECT_EQ(Pixel(51, 100 + b + lh + 1), 0);
}

TEST_F(DecorationsTest, OrnamentsTakeASpacesRoom) {
  DrawTextLine(reader, 40, 100, Markup("{bar}{link}x{plain}"), 0, 0, 0);
  EXPECT_EQ(reader.render.links.left[1], 48);
  const int t = 100 + reader.screen.lineHeight - 7;
  const InkBounds ink = Ink();
  EXPECT_EQ(ink.minX, 39);
  EXPECT_EQ(ink.minY, t + 1);
  EXPECT_EQ(ink.maxY, t + 7);
}

TEST_F(DecorationsTest, InitialLetterDigitsFallBackAndHoldSixCells) {
  // Digits above their limits: kind 1, ink colour, weight 4, shifts 1, six characters.
  reader.colours.inkColour = 2;
  graph::SetColor(machine.graph, 2);
  DrawTextLine(reader, 40, 100, Markup("{initial}Azzzzzz{link}x{plain}"), 0, 0, 0);
  EXPECT_EQ(reader.render.links.left[1], 40 + 6 * 8);
  const InkBounds ink = Ink();
  EXPECT_GE(ink.minX, 42);
  EXPECT_LE(ink.maxX, 42 + 48 + 4);  // the fitting overshoots a little; weight 4 adds one
  EXPECT_GE(ink.minY, 100 - reader.screen.lineHeight - 1);
}

TEST_F(DecorationsTest, AnInitialLetterAboveTheBottomBarIsSqueezed) {
  const ScreenMetrics& s = reader.screen;
  const int y = s.maxY - s.barHeight - s.lineHeight - 2;
  DrawTextLine(reader, 40, y, Markup("{initial}A100116"), 0, 0, 0);
  EXPECT_LT(Ink().maxY, s.maxY - s.barHeight);
}

}  // namespace
}  // namespace lector
