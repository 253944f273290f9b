// The reader's pointer: where it may go, how its shapes are drawn, and that every pixel under it
// comes back when it moves or hides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/pointer.h"
#include "reader/pointer_shapes.h"
#include "shell_fixture.h"

namespace lector::test {
namespace {

// Draws the pointer on the graphics screen and compares pixels to see where it stands, what it
// looks like and what it leaves behind. The helpers move the machine's mouse, poll it and run
// hide-and-show pairs, while copies of the screen taken before and after show whether the covered
// pixels returned. Hides and shows nest, and a reset leaves the pointer off until the next pair,
// so the order of these calls matters.
struct PointerTest : ShellFixture {
  PointerTest() { StartPointer(reader); }

  // Every pixel a different-looking colour, so that a pixel put back in the wrong place shows.
  void PaintPattern() {
    graph::Graph& g = machine.graph;
    // The colours run from 2 to 14 and so miss the pointer's own 0 and 15; (0, 0) gets 2, (1, 0)
    // gets 9 and (0, 1) gets 5.
    for (int y = 0; y <= graph::GetMaxY(g); ++y)
      for (int x = 0; x <= graph::GetMaxX(g); ++x)
        graph::PutPixel(g, x, y, 2 + (x * 7 + y * 3) % 13);
  }
  std::vector<std::uint8_t> Screen() const { return machine.graph.pixels; }
  void MoveTo(int x, int y) {
    machine.mouse.x = x;
    machine.mouse.y = y;
    PollMouse(reader);
  }
  void Show() {
    // The hide comes first because a show alone draws nothing after a reset.
    HidePointer(reader);
    ShowPointer(reader);
  }
  // The 9 × 10 block above the hot spot (x, y): '#' outline (0), 'o' fill (15), '.' untouched.
  std::string Block(int x, int y, int background) {
    std::string rows;
    for (int r = y - 9; r <= y; ++r) {
      for (int c = x - 4; c <= x + 4; ++c) {
        const int p = graph::GetPixel(machine.graph, c, r);
        rows += p == 0 ? '#' : p == 15 ? 'o' : p == background ? '.' : '?';
      }
      // With its line end a row takes ten characters, which the shape test relies on when it cuts
      // the rows out.
      rows += '\n';
    }
    return rows;
  }
};

TEST_F(PointerTest, ClampKeepsEightPixelsFromTheSidesAndTenFromTheTop) {
  const struct {
    int x, y, wantX, wantY;
  } cases[] = {{0, 0, 8, 10},    {639, 349, 631, 349}, {320, 9, 320, 10},    {320, 10, 320, 10},
               {7, 200, 8, 200}, {8, 200, 8, 200},     {632, 200, 631, 200}, {631, 200, 631, 200}};
  // x is held within 8 to 631 and y within 10 to 349: (0, 0) becomes (8, 10), while the bottom row
  // can be reached.
  for (const auto& c : cases) {
    MoveTo(c.x, c.y);
    EXPECT_EQ(reader.pointer.x, c.wantX) << c.x << "," << c.y;
    EXPECT_EQ(reader.pointer.y, c.wantY) << c.x << "," << c.y;
  }
}

TEST_F(PointerTest, TheDownArrowIsDrawnAboveItsHotSpotWithTheOutlineInBlackAndTheFillInWhite) {
  graph::SetFillStyle(machine.graph, graph::SolidFill, 7);
  graph::Bar(machine.graph, 0, 0, 639, 349);
  // The mouse moves without a poll, so the hide-and-show pair has to pick up the new position
  // itself.
  machine.mouse.x = 100;
  machine.mouse.y = 100;
  Show();
  EXPECT_EQ(Block(100, 100, 7),
            "..#####..\n"
            "..#ooo#..\n"
            "..#ooo#..\n"
            "..#ooo#..\n"
            "..#ooo#..\n"
            "###ooo###\n"
            ".#ooooo#.\n"
            "..#ooo#..\n"
            "...#o#...\n"
            "....#....\n");
  // Nothing outside the block.
  EXPECT_EQ(graph::GetPixel(machine.graph, 95, 100), 7);
  // The block spans rows 91 to 100, so 101 and 90 are the first rows outside it.
  EXPECT_EQ(graph::GetPixel(machine.graph, 100, 101), 7);
  EXPECT_EQ(graph::GetPixel(machine.graph, 100, 90), 7);
}

TEST_F(PointerTest, EveryShapeIsMirroredAroundTheCentreColumn) {
  for (int shape = 0; shape < kPointerShapeCount; ++shape) {
    graph::SetFillStyle(machine.graph, graph::SolidFill, 7);
    graph::Bar(machine.graph, 0, 0, 639, 349);
    HidePointer(reader);
    // The style changes while the pointer is hidden, so that the hide puts back what the old shape
    // covered before the new one is drawn.
    reader.colours.pointerStyle = static_cast<std::int16_t>(shape);
    ShowPointer(reader);
    const std::string block = Block(reader.pointer.x, reader.pointer.y, 7);
    int drawn = 0;
    for (std::size_t r = 0; r < 10; ++r) {
      const std::string row = block.substr(r * 10, 9);
      EXPECT_EQ(row, std::string(row.rbegin(), row.rend())) << "shape " << shape << " row " << r;
      for (char ch : row) drawn += ch != '.';
    }
    // An empty block would be symmetrical too, so some pixels must have been drawn.
    EXPECT_GT(drawn, 0) << "shape " << shape;
    EXPECT_EQ(block.find('?'), std::string::npos) << "shape " << shape;
  }
}

TEST_F(PointerTest, MovingAndHidingPutEveryPixelBackExactly) {
  PaintPattern();
  const std::vector<std::uint8_t> before = Screen();
  // A viewport of the program's own must neither move the pointer nor be lost.
  graph::SetViewPort(machine.graph, 100, 50, 400, 300, true);
  // SetViewPort sends the drawing position back to the viewport's origin, so the position is set
  // after it.
  graph::MoveTo(machine.graph, 12, 34);
  Show();
  EXPECT_NE(Screen(), before);
  // The first two blocks overlap in columns 299 to 304 and rows 196 to 200: the old pixels must be
  // put back before the new ones are saved, or a piece of the pointer would stay on the screen.
  // The two corners add clamped positions.
  for (const auto& [x, y] : {std::pair{300, 200}, {303, 205}, {0, 0}, {639, 349}, {320, 349}})
    MoveTo(x, y);
  HidePointer(reader);
  EXPECT_EQ(Screen(), before);
  const graph::ViewPort view = graph::GetViewSettings(machine.graph);
  EXPECT_EQ(view.x1, 100);
  EXPECT_EQ(view.y2, 300);
  EXPECT_EQ(graph::GetX(machine.graph), 12);
  EXPECT_EQ(graph::GetY(machine.graph), 34);
}

TEST_F(PointerTest, AfterAResetShowDrawsNothingUntilTheNextHideAndShowPair) {
  PaintPattern();
  const std::vector<std::uint8_t> before = Screen();
  ResetPointer(reader);
  EXPECT_EQ(reader.pointer.x, reader.screen.centreX);
  EXPECT_EQ(reader.pointer.y, reader.screen.maxY);
  ShowPointer(reader);
  MoveTo(200, 200);
  EXPECT_EQ(Screen(), before);
  EXPECT_FALSE(PointerShown(reader));
  Show();
  EXPECT_TRUE(PointerShown(reader));
  EXPECT_NE(Screen(), before);
  HidePointer(reader);
  EXPECT_EQ(Screen(), before);
}

TEST_F(PointerTest, AnInnerPairLeavesThePointerHiddenUntilTheOuterShow) {
  PaintPattern();
  Show();
  MoveTo(200, 200);
  HidePointer(reader);
  const std::vector<std::uint8_t> hidden = Screen();
  // Two hides are now open, so the next show closes the inner one and draws nothing.
  HidePointer(reader);
  ShowPointer(reader);
  EXPECT_EQ(Screen(), hidden);
  // What the outer routine draws after the inner pair is not saved under the pointer.
  graph::SetFillStyle(machine.graph, graph::SolidFill, 4);
  graph::Bar(machine.graph, 150, 150, 250, 250);
  const std::vector<std::uint8_t> drawn = Screen();
  // This show saves the covered pixels afresh, so the last hide brings back the bar's colour 4 and
  // not the pattern.
  ShowPointer(reader);
  EXPECT_NE(Screen(), drawn);
  HidePointer(reader);
  EXPECT_EQ(Screen(), drawn);
}

TEST(PointerWithoutDriverTest, NothingIsDrawnAndPollsReportNoButtons) {
  Machine machine;
  TypingHost host;
  machine.host = &host;
  machine.mouse.installed = false;
  machine.mouse.buttons = 1;
  Reader reader(machine);
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(machine.graph, driver, mode, "");
  StartPointer(reader);
  const std::vector<std::uint8_t> before = machine.graph.pixels;
  HidePointer(reader);
  ShowPointer(reader);
  ResetPointer(reader);
  EXPECT_EQ(PollMouse(reader).buttons, 0);
  // The poll still gives the host its idle point although no mouse is installed.
  EXPECT_EQ(host.idlePoints, 1);
  EXPECT_EQ(machine.graph.pixels, before);
  EXPECT_FALSE(PointerShown(reader));
}

}  // namespace
}  // namespace lector::test
