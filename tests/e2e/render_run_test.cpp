// cpzinfo --render against the reader: every page of the demo book on every screen equals the
// snap of a lector run (at period speed) that reached it through the go-to-page dialog, U, A
// and D; the command line takes lector's options after the page; a render leaves the book
// folder as it was; pages out of the book or out of reach are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "authoring/authoring_error.h"
#include "authoring/page_render.h"
#include "book/book_directory.h"
#include "book/chapter.h"
#include "reader/reader.h"
#include "run_lector.h"
#include "snapshot_image.h"

namespace lector::e2e {
namespace {

namespace fs = std::filesystem;

BookDirectory DemoDirectory() {
  Machine m;
  m.dos.bookDirectory = LECTOR_DEMO_BOOK;
  Reader r(m);
  r.state.programDirectory = "C:\\";
  LoadBookDirectory(r);
  return r.directory;
}

// The presses of D from the first page that bring page 1000 up.
int TourPressesTo1000(const BookDirectory& d) {
  for (int i = 1; i <= d.cyclePageCount; ++i)
    if (d.cyclePageTable[static_cast<std::size_t>(i)] == 1000) return i;
  ADD_FAILURE() << "the demo's guided tour does not hold page 1000";
  return 0;
}

RenderRequest Request(const fs::path& book, const std::vector<std::string>& lectorOptions,
                      int page) {
  std::string error;
  const std::optional<host::HostOptions> options = RenderOptions(book, lectorOptions, error);
  EXPECT_TRUE(options) << error;
  return {options.value_or(host::HostOptions{}), static_cast<std::int16_t>(page), std::nullopt};
}

void ExpectSameScreen(const Image& snap, const host::RgbImage& render, const std::string& what) {
  const Image rendered{render.width, render.height, render.rgb};
  ASSERT_GT(snap.width, 0) << what << ": no snap";
  EXPECT_EQ(rendered.width, snap.width) << what;
  EXPECT_EQ(rendered.height, snap.height) << what;
  const Box d = Difference(snap, rendered);
  EXPECT_TRUE(d.Empty() && rendered == snap)
      << what << " differs in " << d.x1 << "," << d.y1 << " - " << d.x2 << "," << d.y2;
}

struct Screen {
  std::string name;
  std::vector<std::string> options;  // lector's, after the page
  int width, height;
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

class RenderEqualsSnapTest : public testing::TestWithParam<Screen> {};

TEST_P(RenderEqualsSnapTest, EveryDemoPageAsTheReaderShowsIt) {
  const Screen& screen = GetParam();
  const BookDirectory d = DemoDirectory();
  const fs::path run = WholeDemoBook("render_run_" + screen.name);
  // p: no sound in the sound menu, then it leaves the title screen; the reader shows page -1.
  std::string script =
      "key p\nkey p\nsnap s-1.png\nkey U\nsnap s0.png\nkey A\nsnap s-2.png\nkey x\n";
  std::vector<int> pages = {-1, 0, -2};
  // A page keeps some of the look of the page shown before it (the accent colour of headings),
  // so each is reached as a render reaches it: from page -1 (U, then Backspace) by the dialog.
  for (int page = 1; page <= d.lastPage; ++page) {
    script += "key U\nkey Backspace\nkey P\ntext " + std::to_string(page) + "\nkey Enter\nsnap s" +
              std::to_string(page) + ".png\n";
    pages.push_back(page);
  }
  script += "key U\nkey Backspace\n";
  for (int i = TourPressesTo1000(d); i > 0; --i) script += "key D\n";
  script += "snap s1000.png\n";
  pages.push_back(1000);
  std::string args = "--script script.txt --speed period";
  for (const std::string& o : screen.options) args += " " + o;
  const RunResult r = RunLector(run, args, script);
  ASSERT_EQ(r.exitCode, 3) << r.err;

  const fs::path book = WholeDemoBook("render_book_" + screen.name);
  for (const int page : pages) {
    const host::RgbImage render = RenderPage(Request(book, screen.options, page));
    EXPECT_EQ(render.width, screen.width);
    EXPECT_EQ(render.height, screen.height);
    ExpectSameScreen(ReadPng(run / ("s" + std::to_string(page) + ".png")), render,
                     screen.name + " page " + std::to_string(page));
  }
}

std::string ScreenName(const testing::TestParamInfo<Screen>& p) {
  return p.param.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, RenderEqualsSnapTest,
                         testing::Values(Screen{"vga", {}, 640, 350},
                                         Screen{"vga_high", {"/V"}, 640, 480},
                                         Screen{"ega", {"--adapter", "ega"}, 640, 350},
                                         Screen{"cga", {"--adapter", "cga"}, 640, 200},
                                         Screen{"hercules", {"--adapter", "hercules"}, 720, 348}),
                         ScreenName);

TEST(RenderCommandTest, TakesLectorsOptionsAfterThePageAndTheEnlargedView) {
  const fs::path dir = WholeDemoBook("render_command");
  const RunResult run = RunLector(dir, "--script script.txt --no-mouse",
                                  "key p\nkey p\nkey P\nkey 2\nkey Enter\nsnap page2.png\n"
                                  "key P\ntext 11\nkey Enter\nkey Z\nkey Down\nkey Right\n"
                                  "snap quarter.png\n");
  ASSERT_EQ(run.exitCode, 3) << run.err;
  const fs::path out = FreshDir("render_command_out");
  const std::string book = "'" + dir.string() + "'";
  const RunResult page =
      RunProgram(out, "src/app/cpzinfo/cpzinfo", book + " --render 2 page2.png --no-mouse");
  EXPECT_EQ(page.exitCode, 0) << page.err;
  const RunResult quarter =
      RunProgram(out, "src/app/cpzinfo/cpzinfo",
                 book + " --render 11 quarter.png --no-mouse --focus 2,11 --adapter vga");
  EXPECT_EQ(quarter.exitCode, 0) << quarter.err;
  for (const std::string name : {"page2.png", "quarter.png"}) {
    const Image snap = ReadPng(dir / name);
    const Image rendered = ReadPng(out / name);
    ASSERT_GT(rendered.width, 0) << name;
    EXPECT_TRUE(Difference(snap, rendered).Empty() && snap == rendered) << name;
  }
  EXPECT_FALSE(ReadPng(dir / "page2.png") == ReadPng(dir / "quarter.png"));
}

TEST(RenderCommandTest, LeavesTheBookFolderAsItWasPastTheResumeQuestion) {
  const fs::path dir = WholeDemoBook("render_unchanged");
  // A bookmark on page 3 in the book folder's settings, so that the start-up asks whether to resume
  // there; the notes index that run made is taken away again, so that the render would have to make
  // it.
  const RunResult marked =
      RunLector(dir, "--script script.txt --data book",
                "key p\nkey p\nkey Home\nkey PgDn\nkey PgDn\nkey S\nkey Esc\nkey Esc\n");
  ASSERT_EQ(marked.exitCode, 0) << marked.err;
  for (const std::string name : {"out.txt", "err.txt", "script.txt", "n15.idx"})
    fs::remove(dir / name);
  const auto before = FolderContents(dir);
  ASSERT_GT(before.size(), 2u);  // the book, its music and the settings
  for (const int page : {5, -2, 1000})
    EXPECT_EQ(RenderPage(Request(dir, {}, page)).height, 350) << page;
  EXPECT_EQ(FolderContents(dir), before);
}

TEST(RenderCommandTest, RefusesAPageOutOfTheBook) {
  const std::string pages =
      " (its pages are -2 to " + std::to_string(DemoDirectory().lastPage) + ")";
  for (const int page : {DemoDirectory().lastPage + 1, -3, 2000}) {
    try {
      RenderPage(Request(LECTOR_DEMO_BOOK, {}, page));
      ADD_FAILURE() << page;
    } catch (const AuthoringError& e) {
      EXPECT_EQ(std::string(e.what()), "the book has no page " + std::to_string(page) + pages);
    }
  }
  const fs::path out = FreshDir("render_refused");
  const RunResult r = RunProgram(out, "src/app/cpzinfo/cpzinfo",
                                 "'" LECTOR_DEMO_BOOK "' --render -3 page.png --adapter cga");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "cpzinfo: the book has no page -3" + pages + "\n");
  EXPECT_FALSE(fs::exists(out / "page.png"));
  const RunResult own = RunProgram(out, "src/app/cpzinfo/cpzinfo",
                                   "'" LECTOR_DEMO_BOOK "' --render 3 page.png --script x");
  EXPECT_EQ(own.exitCode, 2);
  EXPECT_TRUE(own.err.starts_with("cpzinfo: --script")) << own.err;
}

}  // namespace
}  // namespace lector::e2e
