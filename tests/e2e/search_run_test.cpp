// Text search seen from the user's side: lector headless on the demo book, F2 and Shift-F2 typed
// by scripts, checked through the state files and the snapshots of the dialog and the hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "run_lector.h"
#include "snapshot_image.h"

namespace lector::e2e {
namespace {

namespace fs = std::filesystem;

// The word sought: on page 18 (chapter 3) and on page 38 (chapter 5), nowhere else.
constexpr char kWord[] = "resaltado";

// The rows above the toolbar strip and the pointer resting on it.
Box AboveTheToolbar(const Image& a, const Image& b, int barHeight) {
  return Difference(a, b, 0, 0, -1, std::min(a.height, b.height) - barHeight - 3);
}

// lector headless on a fresh copy of the demo book: start-up's sound menu and title screen take
// the first two keys, then come the keys given, then two Esc leave.
struct DemoRun {
  fs::path dir;
  RunResult result;
};
DemoRun RunOnDemo(const std::string& name, const std::string& adapter, const std::string& keys) {
  const fs::path dir = DemoBookDir(name);
  return {dir, RunLector(dir, "--script script.txt --speed max --adapter " + adapter,
                         Paced("key Enter\nkey Enter\n" + keys + "key Esc\nkey Esc\n"))};
}

// A state file taken at a hit: its page and chapter, and the length of the mark.
void ExpectHitOn(const std::string& state, int page, int chapter, int length) {
  EXPECT_TRUE(Has(state, Field("currentPage", page))) << state;
  EXPECT_TRUE(Has(state, Field("loadedChapter", chapter))) << state;
  EXPECT_TRUE(Has(state, Field("searchHighlightLength", length))) << state;
  EXPECT_FALSE(Has(state, Field("searchHitOffset", 0))) << state;
}

std::string NotFoundTone() {
  return "\"tones\": [{\"hz\": 135, \"ms\": 400}]";
}

TEST(SearchRunTest, F2FindsAndMarksTheWordAndShiftF2TheNextOneOnVgaAndCga) {
  const struct {
    const char* adapter;
    int maxX, barHeight, lineHeight;
  } screens[] = {{"vga", 639, 16, 14}, {"cga", 639, 9, 8}};
  for (const auto& s : screens) {
    SCOPED_TRACE(s.adapter);
    // Page 19 and back shows page 18 again without the mark, as leaving the hit's chapter
    // clears it.
    const auto [dir, r] =
        RunOnDemo(std::string("search_") + s.adapter, s.adapter,
                  std::string("snap page.png\nkey F2\ntext ") + kWord +
                      "\nwait 500\nsnap dialog.png\nkey Enter\nsnap hit.png\nstate hit.json\n"
                      "key PgUp\nkey PgDn\nsnap plain.png\n"
                      "key ShiftF2\nstate next.json\nkey ShiftF2\nstate wrapped.json\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const std::string hit = ReadFile(dir / "hit.json");
    ExpectHitOn(hit, 18, 3, 9);
    EXPECT_TRUE(Has(hit, std::string("\"lastSearchText\": \"") + kWord + "\""));
    EXPECT_TRUE(Has(hit, "\"tones\": []"));

    // The dialog: the prompt and the entry field across the screen on the bar under the title.
    const Image page = ReadPng(dir / "page.png");
    ASSERT_EQ(page.width, s.maxX + 1);
    const Box dialog = AboveTheToolbar(page, ReadPng(dir / "dialog.png"), s.barHeight);
    // On two-colour screens the boxes' black top and left edges lie on the black title strip.
    EXPECT_LE(dialog.x1, 1);
    EXPECT_EQ(dialog.x2, s.maxX);
    EXPECT_LE(dialog.y1, s.barHeight + 1);
    EXPECT_GE(dialog.y1, s.barHeight);
    EXPECT_EQ(dialog.y2, s.barHeight + 16);

    // The mark: the word's nine letters, in one text line.
    const Box mark =
        AboveTheToolbar(ReadPng(dir / "plain.png"), ReadPng(dir / "hit.png"), s.barHeight);
    EXPECT_GE(mark.x2 - mark.x1, 9 * 6);
    EXPECT_LE(mark.x2 - mark.x1, 9 * 10);
    EXPECT_GE(mark.y1, s.barHeight);
    EXPECT_LE(mark.y2 - mark.y1, s.lineHeight + 2);

    ExpectHitOn(ReadFile(dir / "next.json"), 38, 5, 9);
    // Past the last hit the search goes on round the book to the first hit again.
    const std::string wrapped = ReadFile(dir / "wrapped.json");
    ExpectHitOn(wrapped, 18, 3, 9);
    EXPECT_TRUE(Has(wrapped, "\"tones\": []"));
  }
}

TEST(SearchRunTest, AHitInAPagesHeadingLeavesTheHeadingAsItStands) {
  // The first "música" of chapter 4 lies in the heading of its first page, page 30. The heading
  // is fitted into its box as one text and shows no mark: the page with the hit is the page.
  for (const char* adapter : {"vga", "cga"}) {
    SCOPED_TRACE(adapter);
    const auto [dir, r] = RunOnDemo(std::string("search_heading_") + adapter, adapter,
                                    "key 3\nkey 0\nkey Enter\nsnap page.png\nkey F2\n"
                                    "text música\nkey Enter\nsnap hit.png\nstate hit.json\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ExpectHitOn(ReadFile(dir / "hit.json"), 30, 4, 6);
    const Image page = ReadPng(dir / "page.png");
    ASSERT_GT(page.width, 0);
    const int barHeight = std::string(adapter) == "cga" ? 9 : 16;
    EXPECT_TRUE(AboveTheToolbar(page, ReadPng(dir / "hit.png"), barHeight).Empty());
  }
}

TEST(SearchRunTest, AWordNotInTheBookLeavesThePageWithOneLowTone) {
  const auto [dir, r] =
      RunOnDemo("search_not_found", "vga",
                "key 5\nkey Enter\nkey F2\ntext ornitorrinco\nkey Enter\nstate end.json\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string end = ReadFile(dir / "end.json");
  EXPECT_TRUE(Has(end, Field("currentPage", 5))) << end;
  EXPECT_TRUE(Has(end, Field("loadedChapter", 1)));
  EXPECT_TRUE(Has(end, Field("searchHighlightLength", 0)));
  EXPECT_TRUE(Has(end, "\"lastSearchText\": \"ornitorrinco\""));
  EXPECT_TRUE(Has(end, NotFoundTone()));
}

}  // namespace
}  // namespace lector::e2e
