// The reader seen from the user's side: lector headless under a script on the demo book and on
// books built in the test, checked through its state files, exit codes and terminal output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "run_lector.h"
#include "snapshot_image.h"

namespace lector::e2e {
namespace {

namespace fs = std::filesystem;

// Standard output is compared with this text whole, not searched for it, so both trailing newlines
// count and no other output may precede or follow it. The tests that end on the title screen by
// Esc expect it; the one that ends on the DOS screen expects the prompt instead.
const char kFarewell[] = "Gracias por su lectura. ¡Vuelva a Lector 15 pronto!\n\n";

// Esc is an answer to the title screen, so the run ends with code 0. A script that merely runs out
// there ends with code 3.
TEST(ReaderRunTest, EscOnTheFirstTitleScreenEndsWithTheFarewellInUtf8) {
  const auto dir = DemoBookDir("esc_title");
  const RunResult r = RunLector(dir, "--script script.txt --state-on-exit end.json", "key Esc\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, kFarewell);
  const std::string state = ReadFile(dir / "end.json");
  EXPECT_TRUE(Has(state, "\"textMode\": true")) << state;
  EXPECT_TRUE(Has(state, "Gracias por su lectura."));
  // -100 is what the state holds when no bookmark was stored or set.
  EXPECT_TRUE(Has(state, Field("bookmarkPage", -100)));
}

// Two runs share one folder: the first stores a bookmark, the second leaves at once by Esc and
// must not write its own start values over it.
TEST(ReaderRunTest, EscOnTheFirstTitleScreenKeepsTheStoredBookmark) {
  const auto dir = DemoBookDir("keep_bookmark");
  // Reading: the start page, then page 3 marked with S; Esc to the title screen and Esc again.
  RunResult r =
      RunLector(dir, "--script script.txt",
                Paced("key Enter\nkey Home\nkey PgDn\nkey PgDn\nkey S\nkey Esc\nkey Esc\n"));
  // The second run is judged against the file this run leaves, so a failure here has to stop the
  // test.
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string settings = ReadFile(UserFiles(dir) / "AJUSTES.DAT");
  // The size is asserted first because the next line indexes the string. Home shows page 1 and two
  // PgDn lead to page 3, which S marks; that number is the file's first byte.
  ASSERT_GE(settings.size(), 2u);
  EXPECT_EQ(settings[0], 3);
  r = RunLector(dir, "--script script.txt --state-on-exit end.json", "key Esc\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(Has(ReadFile(dir / "end.json"), Field("bookmarkPage", 3)));
  // The file is compared byte for byte, so a change to a setting other than the bookmark would
  // show up too.
  EXPECT_EQ(ReadFile(UserFiles(dir) / "AJUSTES.DAT"), settings);
}

TEST(ReaderRunTest, PagingKeysMoveThroughTheBookAndStopAtBothEnds) {
  const auto dir = DemoBookDir("paging");
  // PgUp on the cover, -1, stays there, and two PgDn pass the menu page 0 to reach 1. PgUp on page
  // 1 does not go back to the menu, and PgDn on 71 stays. From 50, two PgUp give 48 and Enter
  // moves on to 49, the closing page.
  const RunResult r = RunLector(dir, "--script script.txt --speed max",
                                Paced("key Enter\nstate start.json\n"
                                      "key PgUp\nstate minus1.json\n"
                                      "key PgDn\nkey PgDn\nstate one.json\n"
                                      "key PgUp\nstate one_again.json\n"
                                      "key End\nkey PgDn\nstate last.json\n"
                                      "key P\ntext 50\nkey Enter\n"
                                      "key PgUp\nkey PgUp\nkey Enter\nstate enter.json\n"
                                      "key Enter\nstate closing_menu.json\n"
                                      "key Home\nstate home.json\nkey Esc\nkey Esc\n"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const struct {
    const char* file;
    int page;
  } cases[] = {{"start.json", -1},
               {"minus1.json", -1},
               {"one.json", 1},
               {"one_again.json", 1},
               {"last.json", 71},
               {"enter.json", 49},
               {"home.json", 1},
               // The closing page is a menu: Enter there follows its first entry, to the cover.
               {"closing_menu.json", -1}};
  // Each state file was written at its own moment of the same run, so the order of the cases need
  // not follow the script.
  for (const auto& c : cases) {
    const std::string state = ReadFile(dir / c.file);
    EXPECT_TRUE(Has(state, Field("currentPage", c.page))) << c.file << ": " << state;
    EXPECT_TRUE(Has(state, Field("lastPage", 71))) << c.file;
  }
}

// The page must stay where it was whenever the dialog is cancelled or given a number outside the
// book. Each state is therefore judged against the last successful jump, first 25 and then 7.
TEST(ReaderRunTest, TheGoToPageDialogTakesThreeDigitsAtMostAndOnlyPagesOfTheBook) {
  const auto dir = DemoBookDir("go_to_page");
  // A digit typed on a page opens the dialog with that digit already in it, so "2 5 Enter" needs
  // no P. 123 and 500 lie past the last page, 71, and change nothing; 9, Backspace, 7 gives 7. At
  // the end the first Esc closes the dialog, the second leaves the page and the third leaves the
  // title screen.
  const RunResult r =
      RunLector(dir, "--script script.txt --speed max",
                Paced("key Enter\n"
                      "key 2\nkey 5\nkey Enter\nstate p25.json\n"
                      "key P\nkey 1\nkey 2\nkey 3\nkey 4\nkey Enter\nstate p123.json\n"
                      "key P\nkey 9\nkey Backspace\nkey 7\nkey Enter\nstate p7.json\n"
                      "key 3\nkey Esc\nstate esc.json\n"
                      "key P\nkey 5\nkey 0\nkey 0\nkey Enter\nstate p500.json\n"
                      "key P\nsnap dialog.png\nkey Esc\nkey Esc\nkey Esc\n"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const struct {
    const char* file;
    int page;
  } cases[] = {
      {"p25.json", 25}, {"p123.json", 25}, {"p7.json", 7}, {"esc.json", 7}, {"p500.json", 7}};
  for (const auto& c : cases)
    EXPECT_TRUE(Has(ReadFile(dir / c.file), Field("currentPage", c.page))) << c.file;
  EXPECT_TRUE(fs::exists(dir / "dialog.png"));
}

TEST(ReaderRunTest, TheDCommandVisitsTheTourPagesInTurnAndStartsOver) {
  const auto dir = DemoBookDir("tour");
  std::string script = "key Enter\n";
  // Each press of D is followed by a state file of its own, d1.json to d15.json, so the whole
  // route can be checked after a single run.
  for (int i = 1; i <= 15; ++i) script += "key D\nstate d" + std::to_string(i) + ".json\n";
  script += "key Esc\nkey Esc\n";
  const RunResult r = RunLector(dir, "--script script.txt --speed max", Paced(script));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Entry i - 1 belongs to press i, so the list must have as many entries as the loops have
  // rounds. 1000 comes up at presses 12 and 14 and is followed first by 47 and then by 1, so the
  // current page alone does not decide the next stop. Press 15 shows the tour starting over.
  const int tour[] = {1, 8, 11, 14, 18, 27, 30, 35, 38, 41, 46, 1000, 47, 1000, 1};
  for (int i = 1; i <= 15; ++i)
    EXPECT_TRUE(Has(ReadFile(dir / std::string("d").append(std::to_string(i)).append(".json")),
                    Field("currentPage", tour[i - 1])))
        << i;
}

TEST(ReaderRunTest, TheEnlargedViewWalksTheQuartersOfATwoColumnPage) {
  const auto dir = DemoBookDir("quarters");
  const RunResult r = RunLector(dir, "--script script.txt --speed max",
                                Paced("key Enter\nkey 1\nkey 1\nkey Enter\nkey Z\nstate q0.json\n"
                                      "snap enlarged.png\n"
                                      "key Down\nkey Down\nkey Down\nkey Down\nstate q4.json\n"
                                      "key Up\nstate back.json\nkey Esc\nkey Esc\n"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string q0 = ReadFile(dir / "q0.json"), q4 = ReadFile(dir / "q4.json"),
                    back = ReadFile(dir / "back.json");
  EXPECT_TRUE(Has(q0, "\"focusMode\": true")) << q0;
  EXPECT_TRUE(Has(q0, "\"twoColumnPage\": true")) << q0;
  EXPECT_TRUE(Has(q4, Field("currentPage", 12))) << q4;
  EXPECT_TRUE(Has(q4, Field("focusColumn", 1)) && Has(q4, Field("focusLine", 1))) << q4;
  EXPECT_TRUE(Has(back, Field("currentPage", 11))) << back;
  EXPECT_TRUE(Has(back, Field("focusColumn", 2)) && Has(back, Field("focusLine", 11))) << back;
}

// The command "keys" queues both keys together, so the second is already waiting while the page
// asked for by the first is being drawn. The waits let the reader settle before the state is
// taken.
TEST(ReaderRunTest, AKeyTypedAheadThatLeavesThePageStopsItsDrawing) {
  const auto dir = DemoBookDir("type_ahead");
  // PgDn PgDn: page 2 is left unfinished for page 3. PgDn Esc: page 4 is left unfinished for the
  // title screen.
  const RunResult r = RunLector(dir, "--script script.txt --speed max",
                                Paced("key Enter\nkey Home\nkeys PgDn PgDn\nwait 1000\n"
                                      "state three.json\nkeys PgDn Esc\nwait 1000\n"
                                      "state four.json\nkey Esc\n"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string three = ReadFile(dir / "three.json"), four = ReadFile(dir / "four.json");
  EXPECT_TRUE(Has(three, Field("currentPage", 3))) << three;
  EXPECT_TRUE(Has(four, Field("currentPage", 4))) << four;
  // The current page is already 4 although its drawing was cut short: the number changes before
  // the page is complete, and this flag tells the two cases apart.
  EXPECT_TRUE(Has(four, "\"pageInterrupted\": true")) << four;
  EXPECT_TRUE(Has(four, "\"leaveRequested\": true")) << four;
}

// The limit is 300 seconds from the last key. Home comes 29 seconds after Enter and must restart
// the count: 298 seconds later the page still stands, though 327 have passed since Enter. Five
// more seconds make 303, and it gives way.
TEST(ReaderRunTest, APageLeftUntouchedGivesWayToTheTitleScreenAfterTheIdleTime) {
  const auto dir = DemoBookDir("idle");
  // The first title screen starts the minute again: 10:58:00 when it ends.
  const RunResult r =
      RunLector(dir, "--script script.txt --speed max --clock 10:58:20",
                "key Enter\nwait 1000\nwait 28000\nkey Home\nstate start.json\n"
                "wait 298000\nstate before.json\nwait 5000\nstate after.json\nkey Esc\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string start = ReadFile(dir / "start.json"), before = ReadFile(dir / "before.json"),
                    after = ReadFile(dir / "after.json");
  // The closing quote is left out of the expected text so that the last digit of the seconds stays
  // free: 10:58:30 to 10:58:39 all match.
  EXPECT_TRUE(Has(start, "\"clock\": \"10:58:3")) << start;
  EXPECT_TRUE(Has(before, "\"leaveRequested\": false")) << before;
  EXPECT_TRUE(Has(before, "\"clock\": \"11:03:2")) << before;
  EXPECT_TRUE(Has(after, "\"leaveRequested\": true")) << after;
  EXPECT_TRUE(Has(after, "\"clock\": \"11:03:33")) << after;
  EXPECT_EQ(r.out, kFarewell);
}

// Left at 23:58 the page is still shown at 00:04:53 and gives way five minutes after midnight:
// the reference starts again with the new day instead of lying ahead of every later time.
TEST(ReaderRunTest, TheIdleTimeCountsFromTheNewDayAfterMidnight) {
  // By the second state 240 + 170 = 410 seconds have passed since Home, more than the limit of
  // 300, yet the page must stand because fewer than 300 of them belong to the new day. The last 15
  // seconds carry the count from midnight past 300.
  const auto dir = DemoBookDir("midnight");
  const RunResult r =
      RunLector(dir, "--script script.txt --speed max --clock 23:58:10",
                "key Enter\nwait 1000\nkey Home\nwait 240000\nstate after_midnight.json\n"
                "wait 170000\nstate early.json\nwait 15000\nstate late.json\n"
                "key Esc\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(Has(ReadFile(dir / "after_midnight.json"), "\"leaveRequested\": false"));
  EXPECT_TRUE(Has(ReadFile(dir / "early.json"), "\"leaveRequested\": false"));
  EXPECT_TRUE(Has(ReadFile(dir / "late.json"), "\"leaveRequested\": true"));
}

// The about page has the number -2 while it is shown. PgDn ends it without also turning the page,
// so the reader is back on 5 and not on 6.
TEST(ReaderRunTest, TheAboutPageShowsWhileItWaitsAndTheKeyThatEndsItIsDropped) {
  const auto dir = DemoBookDir("about");
  const RunResult r = RunLector(dir, "--script script.txt --speed max",
                                Paced("key Enter\nkey 5\nkey Enter\nkey A\nstate about.json\n"
                                      "key PgDn\nstate back.json\nkey Esc\nkey Esc\n"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(Has(ReadFile(dir / "about.json"), Field("currentPage", -2)));
  EXPECT_TRUE(Has(ReadFile(dir / "back.json"), Field("currentPage", 5)));
}

// The first visit to the DOS screen returns by Space. The second, after page 1 has been marked,
// ends the run by x, a way out that does not pass through the title screen.
TEST(ReaderRunTest, TheDosScreenReturnsOnSpaceAndEndsTheRunOnAnotherKey) {
  const auto dir = DemoBookDir("dos_screen");
  const RunResult r =
      RunLector(dir, "--script script.txt --speed max --state-on-exit end.json",
                Paced("key Enter\nkey Space\nstate dos.json\nkey Space\nstate back.json\n"
                      "key Home\nkey S\nkey Space\nkey x\n"));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const std::string dos = ReadFile(dir / "dos.json"), back = ReadFile(dir / "back.json");
  EXPECT_TRUE(Has(dos, "\"textMode\": true")) << dos;
  // The state file is JSON, where a backslash is written twice; the same prompt has a single one
  // on standard output below.
  EXPECT_TRUE(Has(dos, "C:\\\\>")) << dos;
  EXPECT_TRUE(Has(back, "\"textMode\": false")) << back;
  EXPECT_EQ(r.out, "C:\\>");  // the prompt, and no farewell
  const std::string settings = ReadFile(UserFiles(dir) / "AJUSTES.DAT");
  ASSERT_GE(settings.size(), 2u);
  EXPECT_EQ(settings[0], 1);  // the bookmark set on page 1 was kept
}

// A delay below 10 or one that is not a number falls back to 300 seconds, while 10 itself is
// accepted, and option names may be in either case. The notes folder ends in exactly one backslash
// whether or not it was typed with one.
TEST(ReaderRunTest, TheIdleDelayAndTheNotesDirectoryComeFromTheCommandLine) {
  const struct {
    const char* options;
    const char* expected;
  } cases[] = {{"/DELAY=9", "\"idleSeconds\": 300"},
               {"/DELAY=abc", "\"idleSeconds\": 300"},
               {"/DELAY=10", "\"idleSeconds\": 10"},
               {"/delay=20", "\"idleSeconds\": 20"},
               {"/NOTAS=C:\\\\NOTAS", "\"notesDirectory\": \"C:\\\\NOTAS\\\\\""},
               {"/NOTAS=C:\\\\NOTAS\\\\", "\"notesDirectory\": \"C:\\\\NOTAS\\\\\""},
               {"", "\"maxY\": 349"},
               {"/V", "\"maxY\": 479"}};
  for (const auto& c : cases) {
    const auto dir = DemoBookDir("options");
    // Drive C: is the test's own folder, so this is the C:\NOTAS that two of the cases name.
    fs::create_directories(dir / "NOTAS");
    const RunResult r =
        RunLector(dir, std::string("--script script.txt --state-on-exit end.json ") + c.options,
                  Paced("key Enter\nkey Esc\nkey Esc\n"));
    EXPECT_EQ(r.exitCode, 0) << c.options << r.err;
    const std::string state = ReadFile(dir / "end.json");
    EXPECT_TRUE(Has(state, c.expected)) << c.options << ": " << state;
  }
}

// The folder is created without a book, so the question appears before any title screen and N is
// the first key the run takes.
TEST(ReaderRunTest, AMissingBookAsksToRetryAndEndsWithCode10AndALineOnAnotherAnswer) {
  const struct {
    const char* adapter;
    int maxX;
  } cases[] = {{"vga", 639}, {"cga", 639}, {"hercules", 719}};
  for (const auto& c : cases) {
    const auto dir = FreshDir("no_book");
    const RunResult r = RunLector(
        dir, std::string("--script script.txt --state-on-exit end.json --adapter ") + c.adapter,
        "snap ask.png\nkey N\n");
    EXPECT_EQ(r.exitCode, 10) << r.err;
    // The message gives the path as the reader knows it and, in brackets, the real file behind it.
    EXPECT_EQ(r.err, "lector: cannot open C:\\15.cpz (" + (dir / "15.cpz").string() + ")\n");
    EXPECT_TRUE(Has(ReadFile(dir / "end.json"), "\"textMode\": true"));
    // The question fits its bar: no letter reaches into the bar's first or last 12 columns.
    const Image ask = ReadPng(dir / "ask.png");
    // The width is asserted before pixels are read near the right edge; the blocks below cover
    // columns 2 to 13 and maxX - 13 to maxX - 2, on VGA 626 to 637.
    ASSERT_EQ(ask.width, c.maxX + 1) << c.adapter;
    // Each block is compared with its own top left pixel, not with a fixed colour, so the same
    // check serves every adapter: a letter reaching in would break the even fill.
    for (const int from : {2, c.maxX - 13})
      for (int y = 3; y <= 6; ++y)
        for (int x = from; x < from + 12; ++x)
          EXPECT_EQ(ask.At(x, y), ask.At(from, 3)) << c.adapter << " at " << x << "," << y;
  }
}

// Cutting the file to 1500 bytes leaves a book that can be opened but whose directory cannot be
// read. That ends in a run-time error, whose number is also the exit code, and not in the question
// asked for a missing book.
TEST(ReaderRunTest, ADamagedBookEndsWithTheErrorReportAndItsFaultOnStandardError) {
  const auto dir = DemoBookDir("damaged");
  fs::resize_file(dir / "15.cpz", 1500);
  const RunResult r = RunLector(dir, "--script script.txt", "key Enter\n");
  EXPECT_EQ(r.exitCode, 100);
  // Searching backwards from position 0 can match only at the very start, so this checks what the
  // output begins with. The count below then holds the report to one line.
  EXPECT_EQ(r.err.rfind("lector: run-time error 100: book directory: ", 0), 0u) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.out.find("Error de ejecuci\xC3\xB3n 100 en 0000:0000"), std::string::npos) << r.out;
}

// Pages 1 and 71 lie in chapters 1 and 8, so Home and End work without the removed file. Page 8 is
// in chapter 2 and needs it; N declines the retry, and the code is 9 where a missing book gives
// 10.
TEST(ReaderRunTest, AMissingChapterFileOfTheSeparateFormEndsWithCode9) {
  const fs::path book = SeparateDemoBook("separate");
  fs::remove(book / "15-2");
  const RunResult r = RunLector(book, "--script script.txt --speed max",
                                Paced("key Enter\nkey Home\nkey End\nkey 8\nkey Enter\nkey N\n"));
  EXPECT_EQ(r.exitCode, 9) << r.err;
  EXPECT_EQ(r.err, "lector: cannot open 15-2 (" + (book / "15-2").string() + ")\n");
}

}  // namespace
}  // namespace lector::e2e
