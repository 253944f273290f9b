// The commands of the keys and of the toolbar: which pages they go to and when they leave the
// page as it is drawn (no redraw).
#include <gtest/gtest.h>

#include "shell/commands.h"
#include "shell_fixture.h"

namespace lector::test {
namespace {

// Runs commands on a reader with 300 pages and checks three results: the page number the command
// leaves, whether it asks for a redraw, and whether it asks to leave. The page is passed by
// reference, so a test sees the move in its own variable and must set it again before the next
// independent step. RunScan sends a key through the console, so that ReadKey makes the command
// from the scan code. The three tour pages are stored from index 1.
struct CommandsTest : ShellFixture {
  CommandsTest() {
    reader.directory.lastPage = 300;
    reader.directory.cyclePageCount = 3;
    reader.directory.cyclePageTable[1] = 5;
    reader.directory.cyclePageTable[2] = 50;
    reader.directory.cyclePageTable[3] = 150;
  }
  bool leave = false;
  // Runs the command on page; returns whether it redraws, the page left in `page`.
  bool Run(std::uint8_t command, std::int16_t& page, bool fromToolbar = false) {
    return RunCommand(reader, command, fromToolbar, page, leave);
  }
  bool RunScan(std::uint8_t scan, std::int16_t& page) {
    console::PushKey(machine.console, {0, scan});
    return Run(console::ReadKey(machine), page);
  }
};

TEST_F(CommandsTest, PagingKeysAndTheirNoRedrawCasesAtBothEnds) {
  // The pages run from −1 to 300. PgUp stops at page 1 as well as at −1, yet goes from 0 to −1. A
  // move that ends where it began asks for no redraw.
  const struct {
    std::uint8_t scan;  // 0: the Enter key
    std::int16_t from, to;
    bool redraw;
  } cases[] = {
      {0x51, 1, 2, true},      {0x51, 300, 300, false}, {0x51, -1, 0, true},  {0x49, 1, 1, false},
      {0x49, 0, -1, true},     {0x49, -1, -1, false},   {0x47, 1, 1, false},  {0x47, 7, 1, true},
      {0x4F, 300, 300, false}, {0x4F, 7, 300, true},    {0, 300, 300, false}, {0, 7, 8, true},
  };
  for (const auto& c : cases) {
    std::int16_t page = c.from;
    const bool redraw = c.scan == 0 ? Run(13, page) : RunScan(c.scan, page);
    EXPECT_EQ(redraw, c.redraw) << int(c.scan) << " from " << c.from;
    EXPECT_EQ(page, c.to) << int(c.scan) << " from " << c.from;
  }
}

TEST_F(CommandsTest, DVisitsTheTourPagesInTurnAndStartsOver) {
  std::int16_t page = 1;
  // The table holds three pages, so the fourth press is back at the first.
  for (int expected : {5, 50, 150, 5}) {
    EXPECT_TRUE(Run('d', page));
    EXPECT_EQ(page, expected);
  }
}

TEST_F(CommandsTest, BackspaceOnTheHistoryPagePopsTheHistoryFromTheKeyboardOnly) {
  // The depth is one more than the number of entries: 3 means that entries 1 and 2 are filled. The
  // pops therefore give 40, then 12, and at depth 1 nothing is left.
  reader.state.historyDepth = 3;
  reader.shell.historyStack[1] = 12;
  reader.shell.historyStack[2] = 40;
  std::int16_t page = 1000;
  EXPECT_TRUE(Run(8, page));
  EXPECT_EQ(page, 40);
  page = 1000;
  EXPECT_TRUE(Run(8, page));
  EXPECT_EQ(page, 12);
  page = 1000;
  EXPECT_TRUE(Run(8, page));  // an empty history only redraws
  EXPECT_EQ(page, 1000);
  // From the toolbar the same command ignores the history and goes back one page, from 1000 to
  // 999.
  EXPECT_TRUE(Run(8, page, true));
  EXPECT_EQ(page, 999);
  page = 1;
  EXPECT_FALSE(Run(8, page));
}

TEST_F(CommandsTest, EscLeavesExceptInTheIndexAndStyleLists) {
  std::int16_t page = 4;
  for (const std::uint16_t mode : {std::uint16_t{4}, std::uint16_t{20}}) {
    reader.state.menuMode = mode;
    EXPECT_TRUE(Run(27, page));
    EXPECT_FALSE(leave);
  }
  // The mode that leaves comes last, because leave is not cleared between runs.
  reader.state.menuMode = 3;
  EXPECT_TRUE(Run(27, page));
  EXPECT_TRUE(leave);
}

TEST_F(CommandsTest, BookmarkCommandsRedrawOnlyWhenTheTitleMustShowTheChange) {
  std::int16_t page = 7;
  EXPECT_FALSE(Run('S', page));  // set, the page was drawn whole
  EXPECT_EQ(reader.state.bookmarkPage, 7);
  EXPECT_FALSE(Run('S', page));
  page = 9;
  EXPECT_TRUE(Run('V', page));
  EXPECT_EQ(page, 7);
  EXPECT_FALSE(Run('V', page));
  EXPECT_FALSE(Run('b', page));
  // No page has the number −100, so no page can count as bookmarked.
  EXPECT_EQ(reader.state.bookmarkPage, -100);
  EXPECT_FALSE(Run('B', page));
  // The page now counts as only partly drawn, so setting the bookmark must redraw it, unlike the
  // first S above.
  reader.render.pageInterrupted = true;
  EXPECT_TRUE(Run('S', page));
}

TEST_F(CommandsTest, ColoursPointerStylesAndTheIndexCommand) {
  std::int16_t page = 7;
  // Style 22 is followed by style 0, and changing the pointer leaves the page as drawn.
  reader.colours.pointerStyle = 22;
  EXPECT_FALSE(Run('C', page));
  EXPECT_EQ(reader.colours.pointerStyle, 0);
  reader.state.graphDriver = graph::EGA;
  reader.colours.paperColour = 7;
  EXPECT_TRUE(Run('F', page));
  // On EGA the paper goes from 7 to 8 and back to 7. The ink changes with it, to 11 and then to 0,
  // so the two must be checked together.
  EXPECT_EQ(reader.colours.paperColour, 8);
  EXPECT_EQ(reader.colours.inkColour, 11);
  EXPECT_TRUE(Run('F', page));
  EXPECT_EQ(reader.colours.paperColour, 7);
  EXPECT_EQ(reader.colours.inkColour, 0);
  // The index command goes to page −1 in menu mode 4 and asks for no redraw in mode 1.
  reader.state.menuMode = 4;
  EXPECT_TRUE(Run('I', page));
  EXPECT_EQ(page, -1);
  reader.state.menuMode = 1;
  EXPECT_FALSE(Run('I', page));
}

}  // namespace
}  // namespace lector::test
