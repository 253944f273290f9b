// The selection of menu pages: the highlight moves with their wraps and the grid's pairs, the hit
// test of the pointer over lists and grids, and following an entry to a page, the history or a
// text style.
#include <gtest/gtest.h>

#include "pictures/screen_mode.h"
#include "render/hit_entry.h"
#include "render/text_line.h"
#include "render/text_styles.h"
#include "shell/commands.h"
#include "shell/history.h"
#include "shell/selection.h"
#include "shell_fixture.h"

namespace lector::test {
namespace {

// Fills the reader's link table with boxes and checks what the menu commands do with them. The hit
// test leaves the entry it finds in links.next, from where the highlight can be moved to it;
// following an entry changes the page, pushes the history or chooses a text style. The selected
// entry, the menu mode and the history depth are shared reader state, so the tests set them before
// the calls that depend on them.
struct Box {
  int left, right, top, bottom;
};

struct SelectionTest : ShellFixture {
  SelectionTest() {
    reader.directory.lastPage = 300;
    reader.screen.lineHeight = 15;
  }
  void SetEntries(const std::vector<Box>& boxes) {
    LinkTable& t = reader.render.links;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      // Entries count from 1, so the first box goes to slot 1. Entry 2 aims at page 102, which
      // lets a test see from the page which entry was followed.
      t.left[i + 1] = static_cast<std::int16_t>(boxes[i].left);
      t.right[i + 1] = static_cast<std::int16_t>(boxes[i].right);
      t.top[i + 1] = static_cast<std::int16_t>(boxes[i].top);
      t.bottom[i + 1] = static_cast<std::int16_t>(boxes[i].bottom);
      t.target[i + 1] = static_cast<std::int16_t>(100 + i + 1);
    }
    reader.render.entryCount = static_cast<std::int16_t>(boxes.size());
    reader.render.selectedEntry = 1;
  }
  // Two columns of 20 rows, as a grid menu records them: the first column, then the second.
  void SetGrid(int count = 40) {
    std::vector<Box> boxes;
    for (int i = 0; i < count; ++i) {
      // Entry 24 has i = 23, so it lies in the second column, at x 350 and y 40 + 15 * 3 = 85. The
      // boxes are taller than the step of 15, so neighbours overlap a little.
      const int x = i < 20 ? 100 : 350, y = 40 + 15 * (i % 20);
      boxes.push_back({x, x + 100, y, y + 17});
    }
    SetEntries(boxes);
  }
  int Selected() const { return reader.render.selectedEntry; }
  int Pixel(int x, int y) const {
    const graph::Graph& g = machine.graph;
    return g.pixels[static_cast<std::size_t>(y * g.info.width + x)];
  }
  bool leave = false;
  bool Run(std::uint8_t command, std::int16_t& page) {
    return RunCommand(reader, command, false, page, leave);
  }
  bool RunScan(std::uint8_t scan, std::int16_t& page) {
    // An extended key is read as a zero and then its scan code, so ReadKey gives the zero here and
    // leaves the scan code for RunCommand to fetch.
    console::PushKey(machine.console, {0, scan});
    return Run(console::ReadKey(machine), page);
  }
};

TEST_F(SelectionTest, NextAndPreviousWrapAtBothEndsAndMoveTheHighlight) {
  SetEntries({{100, 200, 50, 60}, {100, 200, 80, 90}, {100, 200, 110, 120}});
  // A drawing colour other than the highlight's, so that the end shows it given back.
  graph::SetColor(machine.graph, 15);
  // With XOR a second drawing takes the highlight away again, so the first entry has to be lit by
  // hand before SelectNext moves on.
  graph::SetWriteMode(machine.graph, graph::XORPut);
  HighlightLink(reader);
  graph::SetWriteMode(machine.graph, graph::CopyPut);
  const int lit = Pixel(150, 55);
  // If lit and unlit pixels were equal, the comparisons below would show nothing.
  ASSERT_NE(lit, Pixel(150, 85));

  SelectNext(reader);
  EXPECT_EQ(Selected(), 2);
  EXPECT_EQ(Pixel(150, 85), lit);
  EXPECT_NE(Pixel(150, 55), lit);
  SelectNext(reader);
  SelectNext(reader);
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(Pixel(150, 55), lit);
  EXPECT_NE(Pixel(150, 115), lit);
  SelectPrevious(reader);
  EXPECT_EQ(Selected(), 3);
  EXPECT_EQ(Pixel(150, 115), lit);
  EXPECT_EQ(graph::GetColor(machine.graph), 15);
  EXPECT_EQ(machine.graph.writeMode, graph::CopyPut);
}

TEST_F(SelectionTest, AMenuWithoutEntriesKeepsItsSelection) {
  // SetEntries selects entry 1 even in an empty table, so the calls have to leave both that and
  // page 7 alone.
  SetEntries({});
  std::int16_t page = 7;
  SelectNext(reader);
  SelectPrevious(reader);
  GridMove(reader, 9);
  ActivateEntry(reader, 1, page);
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(page, 7);
}

TEST_F(SelectionTest, TheGridPairsItsColumnsAndEntries20And39) {
  SetGrid();
  reader.state.menuMode = 8;
  std::int16_t page = 5;
  // Partners lie 20 apart, such as 5 and 25, with exceptions at the bottom: Right takes 20 to 39
  // and Left takes 39 back to 20, while Tab and Shift-Tab take 39 to 19.
  const struct {
    int from;
    std::uint8_t key;  // 9 Tab, else the scan code of Right, Left or Shift-Tab
    int to;
  } cases[] = {{5, 9, 25},     {25, 9, 5},     {5, 0x4D, 25},  {25, 0x4B, 5},
               {20, 0x4D, 39}, {39, 0x4B, 20}, {39, 9, 19},    {39, 0x0F, 19},
               {20, 9, 20},    {20, 0x4B, 20}, {40, 0x4D, 20}, {19, 0x0F, 39}};
  for (const auto& c : cases) {
    reader.render.selectedEntry = static_cast<std::int16_t>(c.from);
    const bool redraw = c.key == 9 ? Run(9, page) : RunScan(c.key, page);
    // The highlight moves within the page already drawn, so no redraw is asked for.
    EXPECT_FALSE(redraw);
    EXPECT_EQ(Selected(), c.to) << c.from << " key " << int(c.key);
  }
  EXPECT_EQ(page, 5);
}

TEST_F(SelectionTest, AGridMoveOntoAnEntryThePageLacksStaysPut) {
  SetGrid(30);
  reader.render.selectedEntry = 15;
  // The partner would be 15 + 20 = 35, past the 30 entries; entry 5 below finds its partner at 25.
  GridMove(reader, 9);
  EXPECT_EQ(Selected(), 15);
  reader.render.selectedEntry = 5;
  GridMove(reader, 9);
  EXPECT_EQ(Selected(), 25);
}

TEST_F(SelectionTest, TheListHitTestFindsTheEntryOfTheRowAndColumnUnderThePointer) {
  // Row 1 holds two links; rows 2 and 3 one each.
  SetEntries({{100, 150, 40, 57}, {200, 250, 40, 57}, {100, 300, 60, 77}, {100, 300, 80, 97}});
  // An entry can be hit a little beside its box: entry 3 starts at 100, yet x 81 hits and 80
  // misses; entry 4 ends at 300, yet 319 hits and 320 misses. Below the last row next becomes 5,
  // one past the four entries.
  const struct {
    int x, y;
    bool hit;
    int next;
  } cases[] = {
      {120, 45, true, 1},  {220, 45, true, 2},   {245, 50, true, 2},  {150, 62, true, 3},
      {81, 62, true, 3},   {80, 62, false, 3},   {319, 95, true, 4},  {320, 95, false, 4},
      {150, 39, false, 1}, {150, 200, false, 5}, {400, 40, false, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HitEntry(reader, false, c.x, c.y), c.hit) << c.x << "," << c.y;
    EXPECT_EQ(reader.render.links.next, c.next) << c.x << "," << c.y;
  }
}

TEST_F(SelectionTest, TheGridHitTestFindsTheColumnFirstThenTheRow) {
  SetGrid();
  // The last row ends at y 342, so both points at y 400 miss and leave next at 41, one past the 40
  // entries. Entry 24 begins at y 85, so (400, 87) hits it.
  const struct {
    int x, y;
    bool hit;
    int next;
  } cases[] = {{150, 42, true, 1},   {150, 327, true, 20}, {400, 42, true, 21},
               {400, 87, true, 24},  {440, 327, true, 40}, {150, 400, false, 41},
               {400, 400, false, 41}};
  for (const auto& c : cases) {
    EXPECT_EQ(HitEntry(reader, true, c.x, c.y), c.hit) << c.x << "," << c.y;
    EXPECT_EQ(reader.render.links.next, c.next) << c.x << "," << c.y;
  }
  // The boxes are still in the table, so the count alone makes the point that hit entry 1 miss.
  reader.render.entryCount = 0;
  EXPECT_FALSE(HitEntry(reader, true, 150, 42));
}

TEST_F(SelectionTest, SelectingTheEntryUnderThePointerMovesTheHighlightThere) {
  SetGrid();
  reader.render.selectedEntry = 3;
  // The hit test must come first, because it leaves the entry in links.next for
  // SelectEntryUnderPointer.
  ASSERT_TRUE(HitEntry(reader, true, 400, 87));
  SelectEntryUnderPointer(reader);
  EXPECT_EQ(Selected(), 24);
  reader.render.links.next = 41;
  SelectEntryUnderPointer(reader);
  EXPECT_EQ(Selected(), 24);
}

TEST_F(SelectionTest, StyleChoiceTargetsChooseTheTextStyleByScreenClass) {
  SetEntries({{100, 200, 50, 60}});
  // Targets 301 to 308 lie past lastPage, 300, and choose styles: k = 2 gives style 12 in the
  // first mode and style 0 in the second.
  const struct {
    int mode;
    int styles[8];
  } screens[] = {{graph::VGAHi, {2, 12, 7, 11, 10, 0, 3, 6}},
                 {graph::VGALo, {2, 0, 0, 0, 10, 0, 3, 6}}};
  for (const auto& screen : screens) {
    SetScreenMode(reader, screen.mode);
    for (int k = 1; k <= 8; ++k) {
      // Style 5 is in neither list, so a choice that changed nothing would show.
      SelectTextStyle(reader, 5);
      reader.render.links.target[1] = static_cast<std::int16_t>(300 + k);
      std::int16_t page = 40;
      reader.state.menuMode = 7;
      ActivateEntry(reader, 1, page);
      EXPECT_EQ(reader.text.currentTextStyle, screen.styles[k - 1]) << screen.mode << " k " << k;
      EXPECT_EQ(page, 40);
      // Mode 7 pushes the history when a page is followed, but a style choice leaves the depth at
      // 1.
      EXPECT_EQ(reader.state.historyDepth, 1);
    }
  }
  // Beyond the tables nothing happens.
  SelectTextStyle(reader, 5);
  reader.render.links.target[1] = 309;
  std::int16_t page = 40;
  ActivateEntry(reader, 1, page);
  EXPECT_EQ(reader.text.currentTextStyle, 5);
  EXPECT_EQ(page, 40);
}

TEST_F(SelectionTest, FollowingAnEntryPushesTheHistoryOnlyInModes7And9To19) {
  SetEntries({{100, 200, 50, 60}, {100, 200, 80, 90}});
  reader.render.links.target[2] = -1;
  for (int mode = 1; mode <= 20; ++mode) {
    // The depth is set back each round, or the pushes of earlier modes would add up.
    reader.state.historyDepth = 1;
    reader.state.menuMode = static_cast<std::uint16_t>(mode);
    std::int16_t page = 40;
    ActivateEntry(reader, 2, page);
    EXPECT_EQ(page, -1) << mode;
    const bool pushes = mode == 7 || (mode >= 9 && mode <= 19);
    EXPECT_EQ(reader.state.historyDepth, pushes ? 2 : 1) << mode;
    if (pushes) {
      // Depth 1 means an empty history, so the first page pushed goes to slot 1 and the depth
      // becomes 2.
      EXPECT_EQ(reader.shell.historyStack[1], 40);
    }
  }
}

TEST_F(SelectionTest, EnterFollowsTheSelectedEntryAndRemembersItForTheMenu) {
  SetEntries({{100, 200, 50, 60}, {100, 200, 80, 90}});
  reader.state.menuMode = 9;
  reader.render.selectedEntry = 2;
  reader.render.focusLine = 11;
  std::int16_t page = 40;
  EXPECT_TRUE(Run(13, page));
  EXPECT_EQ(page, 102);
  EXPECT_EQ(reader.render.menuSelection[9], 2);
  EXPECT_EQ(reader.render.focusLine, 1);
  EXPECT_EQ(reader.state.historyDepth, 2);
  EXPECT_EQ(reader.shell.historyStack[1], 40);
}

TEST_F(SelectionTest, AFullHistoryDropsItsOldestPageAndGivesBackTheLastFirst) {
  for (int p = 1; p <= 70; ++p) PushHistory(reader, static_cast<std::int16_t>(p));
  // Depth 65 means 64 pages held, so of the 70 pushed the pages 1 to 6 are gone and 70 down to 7
  // come back.
  EXPECT_EQ(reader.state.historyDepth, 65);
  std::int16_t page = 1000;
  for (int expected = 70; expected >= 7; --expected) {
    ASSERT_TRUE(PopHistory(reader, page));
    EXPECT_EQ(page, expected);
  }
  EXPECT_FALSE(PopHistory(reader, page));
  // The refused pop leaves the page as the last successful one set it.
  EXPECT_EQ(page, 7);
  EXPECT_EQ(reader.state.historyDepth, 1);
}

}  // namespace
}  // namespace lector::test
