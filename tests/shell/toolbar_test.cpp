// The toolbar with the demo book's labels: where its boxes lie, the command of each box in both
// states, and when it is drawn again.
#include <gtest/gtest.h>

#include <vector>

#include "book/chapter.h"
#include "book/messages.h"
#include "reader/pointer.h"
#include "shell/toolbar.h"
#include "shell_fixture.h"

namespace lector::test {
namespace {

constexpr int kLeft = 1, kRight = 2;

// The base constructor has already entered the reader screen with a temporary book directory. The
// demo book's directory must replace it before the two loads, which read the book the labels come
// from.
struct ToolbarTest : ShellFixture {
  ToolbarTest() {
    machine.dos.bookDirectory = LECTOR_DEMO_BOOK;
    LoadBookDirectory(reader);
    LoadMessageArea(reader);
    StartPointer(reader);
  }
  // The bounds count from 1, so box b lies between Bound(b + 1) and Bound(b + 2): box 0 runs from
  // Bound(1) to Bound(2).
  int Bound(int i) const { return reader.shell.toolbarBounds[static_cast<std::size_t>(i)]; }
  // The middle of box b.
  int Middle(int b) const { return (Bound(b + 1) + Bound(b + 2)) / 2; }
  // The pixels are one byte each, 640 to a row, so the copy starts at row 350 - barHeight and runs
  // to the end of the screen. The fixed sizes tie this to the 640×350 mode of the fixture.
  std::vector<std::uint8_t> Strip() const {
    const auto& p = machine.graph.pixels;
    const auto from = static_cast<std::ptrdiff_t>(640 * (350 - reader.screen.barHeight));
    return {p.begin() + from, p.end()};
  }
};

TEST_F(ToolbarTest, BoundariesRiseAcrossTheScreenAndGiveNoBoxOnThemselves) {
  for (const int state : {kToolbarCollapsed, kToolbarExpanded}) {
    DrawToolbar(reader, state);
    const int boxes = state == kToolbarCollapsed ? 14 : 9;
    EXPECT_EQ(Bound(1), 0);
    // This slot holds the screen edge in both states and isn't part of the rising series:
    // collapsed, box 13 ends at Bound(15), which is already greater than maxX.
    EXPECT_EQ(Bound(16), reader.screen.maxX);
    for (int b = 0; b < boxes; ++b) {
      // At least one pixel must lie strictly between two boundaries, or the probes one pixel
      // inside from either end would land on a boundary or in a neighbour.
      ASSERT_LT(Bound(b + 1) + 1, Bound(b + 2)) << "state " << state << " box " << b;
      EXPECT_EQ(ToolbarHit(reader, Bound(b + 1) + 1), b) << "state " << state;
      EXPECT_EQ(ToolbarHit(reader, Bound(b + 2) - 1), b) << "state " << state;
      EXPECT_EQ(ToolbarHit(reader, Bound(b + 2)), -1) << "state " << state << " box " << b;
    }
    // The last box reaches past the right edge.
    EXPECT_GT(Bound(boxes + 1), reader.screen.maxX);
    EXPECT_EQ(ToolbarHit(reader, 0), -1);
  }
}

TEST_F(ToolbarTest, EveryBoxGivesItsCommandInBothStates) {
  DrawToolbar(reader, kToolbarCollapsed);
  // Thirteen entries for fourteen boxes: box 13 is left out because its command depends on the
  // mouse button.
  const int collapsed[] = {'+', 27, 'A', 'T', 'F', 'Z', 251, 'D', 'S', 'V', 'P', 'I', ' '};
  for (int b = 0; b < 13; ++b)
    EXPECT_EQ(ToolbarCommand(reader, Middle(b), kLeft), collapsed[b]) << "collapsed box " << b;
  EXPECT_EQ(ToolbarCommand(reader, Middle(13), kLeft), 8);
  EXPECT_EQ(ToolbarCommand(reader, Middle(13), kRight), 254);
  EXPECT_EQ(ToolbarCommand(reader, Middle(2), kRight), 'A');  // only box 13 tells the buttons apart
  // Bound(3) is where box 1 ends and box 2 starts, so a click there belongs to neither.
  EXPECT_EQ(ToolbarCommand(reader, Bound(3), kLeft), kNoToolbarCommand);

  DrawToolbar(reader, kToolbarExpanded);
  EXPECT_TRUE(ToolbarExpanded(reader));
  const int expanded[] = {'-', 'B', 'U', 252, 253, 249, 250, 'C', kNoToolbarCommand};
  for (int b = 0; b < 9; ++b)
    EXPECT_EQ(ToolbarCommand(reader, Middle(b), kLeft), expanded[b]) << "expanded box " << b;
}

TEST_F(ToolbarTest, NearTheRightEdgeTheExpandedToolbarActsAsTheBackBox) {
  DrawToolbar(reader, kToolbarExpanded);
  const int maxX = reader.screen.maxX;
  // Both sides of the limit lie in box 8, so the position decides, not the box. With maxX at 639,
  // x = 624 gives no command and x = 625 to 639 act as the back box.
  ASSERT_EQ(ToolbarHit(reader, maxX - 15), 8);
  EXPECT_EQ(ToolbarCommand(reader, maxX - 15, kLeft), kNoToolbarCommand);
  for (const int x : {maxX - 14, maxX}) {
    EXPECT_EQ(ToolbarCommand(reader, x, kLeft), 8) << x;
    EXPECT_EQ(ToolbarCommand(reader, x, kRight), 254) << x;
  }
  DrawToolbar(reader, kToolbarCollapsed);
  EXPECT_EQ(ToolbarCommand(reader, maxX - 14, kRight), 254);  // box 13 there anyway
}

TEST_F(ToolbarTest, DrawsOnlyWhenTheStateChangesOrWasMarkedNotDrawn) {
  DrawToolbar(reader, kToolbarCollapsed);
  const std::vector<std::uint8_t> collapsed = Strip();
  // This fill stays in force through the draws below, which is what lets the last check tell
  // whether DrawToolbar gives it back.
  graph::SetFillStyle(machine.graph, graph::SolidFill, 4);
  graph::Bar(machine.graph, 0, 340, 639, 349);
  const std::vector<std::uint8_t> painted = Strip();
  DrawToolbar(reader, kToolbarCollapsed);
  // The paint survives because the state asked for is the one recorded as drawn. After the mark,
  // the same call repaints the strip.
  EXPECT_EQ(Strip(), painted);
  MarkToolbarNotDrawn(reader);
  DrawToolbar(reader, kToolbarCollapsed);
  EXPECT_EQ(Strip(), collapsed);
  DrawToolbar(reader, kToolbarExpanded);
  EXPECT_NE(Strip(), collapsed);
  DrawToolbar(reader, kToolbarCollapsed);
  EXPECT_EQ(Strip(), collapsed);
  // The fill in force is given back.
  const graph::FillSettings fill = graph::GetFillSettings(machine.graph);
  EXPECT_EQ(fill.colour, 4);
}

TEST_F(ToolbarTest, TheZBoxLooksPressedWhileTheEnlargedViewIsOn) {
  const ColourScheme& c = reader.colours;
  // With equal edge colours a pressed box would look like a raised one and the checks below would
  // prove nothing.
  ASSERT_NE(c.lightEdgeColour, c.shadowEdgeColour);
  const int y = 349 - reader.screen.barHeight / 2;
  // The left edge of box k starts one pixel left of its boundary; its right edge two pixels left
  // of the next one.
  const auto edges = [&](int box) {
    return std::pair{graph::GetPixel(machine.graph, Bound(box + 1) - 1, y),
                     graph::GetPixel(machine.graph, Bound(box + 2) - 2, y)};
  };
  DrawToolbar(reader, kToolbarCollapsed);
  EXPECT_EQ(edges(5), std::pair(int{c.lightEdgeColour}, int{c.shadowEdgeColour}));
  reader.render.focusMode = true;
  // Focus mode is not part of the toolbar state, so without this mark the next draw would be
  // skipped and box 5 would keep its raised look.
  MarkToolbarNotDrawn(reader);
  DrawToolbar(reader, kToolbarCollapsed);
  EXPECT_EQ(edges(5), std::pair(int{c.shadowEdgeColour}, 11));
  // The neighbouring box must stay raised, which shows that the change is confined to box 5.
  EXPECT_EQ(edges(4), std::pair(int{c.lightEdgeColour}, int{c.shadowEdgeColour}));
}

TEST_F(ToolbarTest, AShownPointerOverTheStripIsDrawnAgainOverTheNewToolbar) {
  DrawToolbar(reader, kToolbarCollapsed);
  const std::vector<std::uint8_t> bare = Strip();
  machine.mouse.x = Middle(3);
  machine.mouse.y = 345;
  // The position was written straight into the machine, so the pointer is hidden and shown again
  // to put it over the strip.
  HidePointer(reader);
  ShowPointer(reader);
  DrawToolbar(reader, kToolbarExpanded);
  EXPECT_TRUE(PointerShown(reader));
  DrawToolbar(reader, kToolbarCollapsed);
  EXPECT_NE(Strip(), bare);
  HidePointer(reader);
  // Hiding puts back the pixels saved under the pointer. They match the bare collapsed strip only
  // if they were saved again after the last draw; pixels kept from the expanded toolbar would
  // leave a patch.
  EXPECT_EQ(Strip(), bare);
}

}  // namespace
}  // namespace lector::test
