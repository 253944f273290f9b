// Notes seen from the user's side on the demo book: F5 opens the editor over the page, two typed
// lines are saved by F5 into the page's note file and its bit in the index, the page then shows
// its mark, the next run opens the note again and Shift-F5 deletes it; "/NOTAS=" puts the files
// in another folder, here a drive of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run_lector.h"
#include "snapshot_image.h"

namespace lector::e2e {
namespace {

namespace fs = std::filesystem;

std::string Blanks(int lines) {
  std::string s;
  for (int i = 0; i < lines; ++i) s += " \r\n";
  return s;
}

const std::string kNote = "Hola nota\r\nsegunda l\xa1nea\r\n" + Blanks(14) + "\x1a";

// The title screen takes the first key; Home shows page 1.
constexpr char kToPageOne[] = "key Enter\nkey Enter\nkey Home\n";

RunResult RunNotes(const fs::path& dir, const std::string& args, const std::string& script) {
  const RunResult r = RunLector(dir, "--script script.txt --speed max " + args, Paced(script));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return r;
}

TEST(NotesRunTest, ANoteIsSavedMarkedShownAgainAndDeletedOnVgaAndCga) {
  const struct {
    const char* adapter;
    int windowBottom, barHeight;
  } screens[] = {{"vga", 328, 16}, {"cga", 189, 9}};
  for (const auto& s : screens) {
    SCOPED_TRACE(s.adapter);
    const std::string a = s.adapter;
    const auto dir = DemoBookDir("notes_" + a);
    RunNotes(dir, "--adapter " + a,
             std::string(kToPageOne) + "snap plain.png\nkey F5\ntext Hola nota\nkey Enter\n" +
                 "text segunda línea\nwait 500\nsnap editor_" + a + ".png\nkey F5\nsnap marker_" +
                 a + ".png\nkey Esc\nkey Esc\n");
    EXPECT_EQ(ReadFile(UserFiles(dir) / "n15-1.txt"), kNote);
    const std::string index = ReadFile(UserFiles(dir) / "n15.idx");
    ASSERT_EQ(index.size(), 128u);
    EXPECT_EQ(index, std::string(1, '\x40') + std::string(127, '\0'));

    // The window over the page: from rightX − 485 to rightX + 45, rightX = centreX + 220 with
    // centreX = 319.
    const Image plain = ReadPng(dir / "plain.png");
    const Image editor = ReadPng(dir / ("editor_" + a + ".png"));
    const Box window = Difference(plain, editor, 0, 0, -1, plain.height - s.barHeight - 3);
    EXPECT_GE(window.x1, 54);
    EXPECT_LE(window.x1, 55);
    EXPECT_GE(window.x2, 583);
    EXPECT_LE(window.x2, 584);
    EXPECT_LE(window.y2, s.windowBottom);
    EXPECT_GE(window.y2, s.windowBottom - 3);

    // The mark: a box of 31 × 23 pixels at (centreX + 200, 0), and nothing else changed.
    const Box mark = Difference(plain, ReadPng(dir / ("marker_" + a + ".png")), 0, 0, -1,
                                plain.height - s.barHeight - 3);
    EXPECT_EQ(mark.x1, 519);
    EXPECT_EQ(mark.x2, 549);
    // On two-colour screens the mark's black outline lies on the black title strip.
    EXPECT_LE(mark.y1, 1);
    EXPECT_EQ(mark.y2, 22);

    // The next run opens the same note, the cursor at the end of its second line again.
    RunNotes(dir, "--adapter " + a,
             std::string(kToPageOne) + "snap marked.png\nkey F5\nwait 500\nsnap reopened.png\n" +
                 "key ShiftF5\nsnap deleted.png\nkey Esc\nkey Esc\n");
    // Below the mark, which the first opening did not have, at most the blinking cursor differs.
    const Box reopened = Difference(editor, ReadPng(dir / "reopened.png"), 0, 23);
    if (!reopened.Empty()) {
      EXPECT_EQ(reopened.y1, reopened.y2);
      EXPECT_LE(reopened.x2 - reopened.x1, 8);
    }
    EXPECT_TRUE(
        Difference(ReadPng(dir / ("marker_" + a + ".png")), ReadPng(dir / "marked.png")).Empty());
    EXPECT_FALSE(fs::exists(UserFiles(dir) / "n15-1.txt"));
    EXPECT_EQ(ReadFile(UserFiles(dir) / "n15.idx"), std::string(128, '\0'));
    EXPECT_TRUE(Difference(plain, ReadPng(dir / "deleted.png")).Empty());
  }
}

TEST(NotesRunTest, TheNotesOptionPutsTheFilesInItsFolder) {
  const auto dir = DemoBookDir("notes_option");
  fs::create_directories(dir / "disco_d" / "NOTAS");
  RunNotes(dir, "--drive D=disco_d /notas=D:\\\\notas",
           std::string(kToPageOne) + "key F5\ntext Hola nota\nkey Enter\ntext segunda línea\n" +
               "key F5\nstate s.json\nkey Esc\nkey Esc\n");
  EXPECT_EQ(ReadFile(dir / "disco_d" / "NOTAS" / "n15-1.txt"), kNote);
  EXPECT_EQ(ReadFile(dir / "disco_d" / "NOTAS" / "n15.idx").size(), 128u);
  for (const fs::path& elsewhere : {dir, UserFiles(dir)}) {
    EXPECT_FALSE(fs::exists(elsewhere / "n15-1.txt"));
    EXPECT_FALSE(fs::exists(elsewhere / "n15.idx"));
  }
  EXPECT_TRUE(Has(ReadFile(dir / "s.json"), "\"notesDirectory\": \"D:\\\\NOTAS\\\\\""));
}

}  // namespace
}  // namespace lector::e2e
