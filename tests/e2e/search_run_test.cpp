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
    const auto dir = DemoBookDir(std::string("search_") + s.adapter);
    // Start-up's sound menu and title screen take the first two keys. Page 19 and back shows
    // page 18 again without the mark, as leaving the hit's chapter clears it.
    const RunResult r =
        RunLector(dir, std::string("--script script.txt --speed max --adapter ") + s.adapter,
                  Paced(std::string("key Enter\nkey Enter\nsnap page.png\nkey F2\ntext ") + kWord +
                        "\nwait 500\nsnap dialog.png\nkey Enter\nsnap hit.png\nstate hit.json\n"
                        "key PgUp\nkey PgDn\nsnap plain.png\n"
                        "key ShiftF2\nstate next.json\nkey ShiftF2\nstate wrapped.json\n"
                        "key Esc\nkey Esc\n"));
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const std::string hit = ReadFile(dir / "hit.json");
    EXPECT_TRUE(Has(hit, Field("currentPage", 18))) << hit;
    EXPECT_TRUE(Has(hit, Field("loadedChapter", 3)));
    EXPECT_TRUE(Has(hit, Field("searchHighlightLength", 9)));
    EXPECT_FALSE(Has(hit, Field("searchHitOffset", 0)));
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

    const std::string next = ReadFile(dir / "next.json");
    EXPECT_TRUE(Has(next, Field("currentPage", 38))) << next;
    EXPECT_TRUE(Has(next, Field("loadedChapter", 5)));
    EXPECT_TRUE(Has(next, Field("searchHighlightLength", 9)));
    // Past the last hit the search goes on round the book to the first hit again.
    const std::string wrapped = ReadFile(dir / "wrapped.json");
    EXPECT_TRUE(Has(wrapped, Field("currentPage", 18))) << wrapped;
    EXPECT_TRUE(Has(wrapped, Field("loadedChapter", 3)));
    EXPECT_TRUE(Has(wrapped, Field("searchHighlightLength", 9)));
    EXPECT_TRUE(Has(wrapped, "\"tones\": []"));
  }
}

TEST(SearchRunTest, AWordNotInTheBookLeavesThePageWithOneLowTone) {
  const auto dir = DemoBookDir("search_not_found");
  const RunResult r = RunLector(dir, "--script script.txt --speed max",
                                Paced("key Enter\nkey Enter\nkey 5\nkey Enter\nkey F2\n"
                                      "text ornitorrinco\nkey Enter\nstate end.json\n"
                                      "key Esc\nkey Esc\n"));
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
