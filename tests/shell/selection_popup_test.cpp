// The popup lists of a grid menu: which chapter messages a grid entry opens, the box they are
// drawn in, the long lists of small screens, and the screen put back exactly afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../markup.h"
#include "book/chapter.h"
#include "pictures/screen_mode.h"
#include "reader/keyboard.h"
#include "reader/pointer.h"
#include "shell/selection.h"
#include "shell_fixture.h"

namespace lector::test {
namespace {

// The host of the fixture, which also keeps the screen as it was at the first idle point.
class CapturingHost : public TypingHost {
 public:
  std::vector<std::uint8_t> firstIdleScreen;
  void Idle(Machine& m, IdleKind kind) override {
    if (firstIdleScreen.empty()) firstIdleScreen = m.graph.pixels;
    TypingHost::Idle(m, kind);
  }
};

struct PopupTest : ShellFixture {
  CapturingHost capture;

  PopupTest() {
    machine.host = &capture;
    reader.directory.storageMode = 0;
    reader.directory.bookCode = "15";
    reader.directory.chapterKeyTable[1] = 0;
    Paper();
  }
  // Loads a chapter whose text is one line and whose chapter messages follow the end byte 201.
  void LoadMessages(const std::string& messages) {
    const std::string text = Markup("Texto\n{page}\n{hidden}\n") + messages + Markup("{end}");
    std::ofstream(std::filesystem::path(machine.dos.bookDirectory) / "15-1", std::ios::binary)
        << text;
    reader.state.loadedChapter = -1;
    GoToPage(reader, 5);
    ASSERT_GT(reader.chapter.chapterMessageStart, 0) << reader.chapter.size;
  }
  void Press(const char* name) { capture.typed.push_back(Key(name)); }
  void Paper() {
    graph::SetFillStyle(machine.graph, graph::SolidFill, 7);
    graph::Bar(machine.graph, 0, 0, reader.screen.maxX, reader.screen.maxY);
  }
  int Shown(int x, int y) const {
    return capture.firstIdleScreen[static_cast<std::size_t>(y * machine.graph.info.width + x)];
  }
  // Expects the popup's box at (x1, y1)–(x2, y2): a black frame on the paper.
  void ExpectBox(int x1, int y1, int x2, int y2) const {
    ASSERT_FALSE(capture.firstIdleScreen.empty());
    EXPECT_EQ(Shown(x1, y1), 0);
    EXPECT_EQ(Shown(x2, y2), 0);
    EXPECT_EQ(Shown(x1 + 2, y1 + 1), 3);
    // Around the box the paper is untouched.
    EXPECT_TRUE(x1 == 0 || Shown(x1 - 1, y1 + 1) == 7);
    EXPECT_TRUE(y1 == 0 || Shown(x1 + 1, y1 - 1) == 7);
    EXPECT_TRUE(x2 == reader.screen.maxX || Shown(x2 + 1, y2 - 1) == 7);
    EXPECT_TRUE(y2 == reader.screen.maxY || Shown(x2 - 1, y2 + 1) == 7);
  }
  // The distance between the lines of a list of equal lines: the smallest shift that maps the
  // rows from..to of the box onto the rows below them.
  int LinePeriod(int x1, int x2, int from, int to) const {
    const auto same = [&](int y, int v) {
      for (int x = x1; x <= x2; ++x)
        if (Shown(x, y) != Shown(x, v)) return false;
      return true;
    };
    for (int p = 1; p < 20; ++p) {
      bool repeats = true;
      for (int y = from; y <= to && repeats; ++y) repeats = same(y, y + p);
      if (repeats) return p;
    }
    return 0;
  }
  // The rows of the box's inside where text is drawn (in black on the fill), as runs of rows.
  std::vector<int> InkRunStarts(int x1, int y1, int x2, int y2) const {
    std::vector<int> starts;
    bool inRun = false;
    for (int y = y1 + 1; y < y2; ++y) {
      bool ink = false;
      for (int x = x1 + 1; x < x2 && !ink; ++x) ink = Shown(x, y) == 0;
      if (ink && !inRun) starts.push_back(y);
      inRun = ink;
    }
    return starts;
  }
};

// The line before the end line closes the last group.
const std::string kTwoGroups =
    Markup("{index}Uno\nuno a\n{index}Dos largo titulo\ndos a\ndos b\n\n{/index}\n");

TEST_F(PopupTest, AGridEntryOpensItsGroupOfLinesAndTheScreenComesBackAsItWas) {
  LoadMessages(kTwoGroups);
  const std::vector<std::uint8_t> before = machine.graph.pixels;
  Press("x");
  PopupMenu(reader, 2);
  // Three lines, the longest of 17 bytes with its marker: 57 pixels each side of the centre,
  // 5 pixels a row for the lines and one more.
  ExpectBox(319 - 57, 174 - 20, 319 + 57, 174 + 20);
  const std::vector<int> rows = InkRunStarts(319 - 57, 174 - 20, 319 + 57, 174 + 20);
  EXPECT_EQ(rows.size(), 3u);
  EXPECT_TRUE(machine.graph.pixels == before);
  EXPECT_FALSE(console::KeyPressed(machine));

  capture.firstIdleScreen.clear();
  Press("x");
  PopupMenu(reader, 1);
  // Two lines, the longest "uno a".
  ExpectBox(319 - 21, 174 - 15, 319 + 21, 174 + 15);
  EXPECT_TRUE(machine.graph.pixels == before);
}

TEST_F(PopupTest, AClickOpensAndAClickClosesThePopup) {
  LoadMessages(kTwoGroups);
  StartPointer(reader);
  const std::vector<std::uint8_t> before = machine.graph.pixels;
  machine.mouse.buttons = 1;  // still held from the click on the entry
  struct ClickHost : CapturingHost {
    int passes = 0;
    void Idle(Machine& m, IdleKind kind) override {
      CapturingHost::Idle(m, kind);
      ++passes;
      if (passes == 3) m.mouse.buttons = 0;  // let go
      if (passes == 6) m.mouse.buttons = 1;  // the click that closes it
    }
  } host2;
  machine.host = &host2;
  PopupMenu(reader, 1);
  EXPECT_EQ(host2.passes, 6);
  HidePointer(reader);  // the popup shows the pointer when it ends
  EXPECT_TRUE(machine.graph.pixels == before);
  machine.host = &capture;
}

TEST_F(PopupTest, AChapterWithoutItsGroupsShowsNoPopup) {
  const struct {
    std::string messages;
    int entry;
  } cases[] = {
      {Markup("{index}Uno\nuno a\n"), 1},  // no end byte 209
      {kTwoGroups, 3},                     // past the last group
      {kTwoGroups, 0},
      {Markup("{index}Uno\n{end}{/index}\n"), 1},  // the end byte after the end of the messages
  };
  for (const auto& c : cases) {
    LoadMessages(c.messages);
    const std::vector<std::uint8_t> before = machine.graph.pixels;
    TypeAhead("x");
    PopupMenu(reader, c.entry);
    EXPECT_TRUE(capture.firstIdleScreen.empty()) << c.entry;
    EXPECT_TRUE(console::KeyPressed(machine));
    EXPECT_TRUE(machine.graph.pixels == before);
    FlushKeys(reader);
  }
  // A chapter without the end byte 201 has no chapter messages at all.
  std::ofstream(std::filesystem::path(machine.dos.bookDirectory) / "15-1", std::ios::binary)
      << Markup("Texto\n{page}\n{index}Uno\nuno a\n\n{/index}\n{end}");
  reader.state.loadedChapter = -1;
  GoToPage(reader, 5);
  PopupMenu(reader, 1);
  EXPECT_TRUE(capture.firstIdleScreen.empty());
}

TEST_F(PopupTest, MoreThan24LinesOnA200LineScreenUseTheSmallStrokedFont) {
  SetScreenMode(reader, graph::VGALo);
  Paper();
  for (const int lines : {24, 26}) {
    std::string group = Markup("{index}TITULO\n");
    for (int i = 1; i < lines; ++i) group += "LINEA\r\n";
    LoadMessages(group + Markup("\n{/index}\n"));
    const graph::TextSettings text = machine.graph.text;
    const graph::UserSize size = machine.graph.userSize;
    capture.firstIdleScreen.clear();
    Press("x");
    PopupMenu(reader, 1);
    // Seven bytes at most: 27 pixels each side; the box fills the screen's height.
    ExpectBox(319 - 27, 0, 319 + 27, 199);
    EXPECT_EQ(LinePeriod(319 - 26, 319 + 26, 60, 120), lines > 25 ? 7 : 8) << lines;
    EXPECT_EQ(machine.graph.text.font, text.font);
    EXPECT_EQ(machine.graph.userSize.multY, size.multY);
    EXPECT_EQ(machine.graph.userSize.divY, size.divY);
  }
}

}  // namespace
}  // namespace lector::test
