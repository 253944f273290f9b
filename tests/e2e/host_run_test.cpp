// The hosts seen from the user's side: lector headless under a script.
#include <gtest/gtest.h>

#include "run_lector.h"

namespace lector::e2e {
namespace {

TEST(HostRunTest, AScriptLineThatCannotBeParsedStopsTheRunBeforeItStarts) {
  // A word for a number, a wait longer than a day (which overflowed the clock) and a position
  // off the largest screen of the adapter (cga: 640x200).
  for (const char* bad : {"wait soon", "wait 9223372036854775807", "click 10 200"}) {
    const auto dir = FreshDir("bad_script");
    const RunResult r = RunLector(dir, "--script script.txt --adapter cga --snap-on-exit end.png",
                                  std::string("key Esc\n") + bad + "\n");
    EXPECT_EQ(r.exitCode, 2) << bad;
    EXPECT_NE(r.err.find("script.txt:2:"), std::string::npos) << r.err;
    // A run that had started would have left this picture at its end, as the used-up script below
    // does.
    EXPECT_FALSE(std::filesystem::exists(dir / "end.png"));
  }
}

TEST(HostRunTest, AHostOptionWithABadValueStopsTheRun) {
  const auto dir = FreshDir("bad_option");
  const RunResult r = RunLector(dir, "--headless --adapter mda");
  EXPECT_EQ(r.exitCode, 2);
  // Code 2 also stands for a bad script and a missing book folder, so the message has to name the
  // option.
  EXPECT_NE(r.err.find("--adapter"), std::string::npos) << r.err;
}

TEST(HostRunTest, ABookFolderThatIsNotThereIsRefusedBeforeTheRun) {
  const auto dir = FreshDir("no_book_folder");
  const RunResult r = RunLector(dir, "--headless --book /no/such/dir --snap-on-exit end.png");
  EXPECT_EQ(r.exitCode, 2);
  // The whole error output is compared, so a second message would fail the test as well.
  EXPECT_EQ(r.err, "lector: no book folder /no/such/dir\n");
  EXPECT_EQ(r.out, "");
  EXPECT_FALSE(std::filesystem::exists(dir / "end.png"));
}

TEST(HostRunTest, TheBookFileNamedForTheBookStandsForItsFolder) {
  const auto dir = DemoBookDir("book_file");
  std::filesystem::create_directories(dir / "elsewhere");
  // The run works in a subfolder without a book of its own, so the page can only come from the
  // file named by the relative path.
  const RunResult r = RunLector(dir / "elsewhere", "--script script.txt --book ../15.cpz",
                                "key Enter\nstate start.json\n");
  // The script stops without leaving the reader, hence 3 and not 0.
  EXPECT_EQ(r.exitCode, 3) << r.err;
  EXPECT_TRUE(Has(ReadFile(dir / "elsewhere" / "start.json"), Field("currentPage", -1)));
}

TEST(HostRunTest, HelpListsTheReaderAndHostOptionsAndRunsNothing) {
  const auto dir = FreshDir("help");
  const RunResult r = RunLector(dir, "--help --snap-on-exit end.png");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // Options with a slash and options with dashes are both sampled, so neither group can drop out
  // of the help unnoticed.
  for (const char* option :
       {"/DELAY=", "/NOTAS=", "/NOSON", "--book", "--script", "--wav", "--speak"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
  EXPECT_FALSE(std::filesystem::exists(dir / "end.png"));
}

TEST(HostRunTest, AUsedUpScriptEndsWithCode3AndWritesTheExitFiles) {
  const auto dir = FreshDir("script_end");
  const RunResult r = RunLector(dir,
                                "--script script.txt --adapter ega --snap-on-exit end.png "
                                "--state-on-exit end.json",
                                "wait 200\nsnap mid.png\n");
  // Scripts that leave the reader with Esc end with 0; 3 tells a script that ran out from such a
  // run.
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_NE(r.err.find("script ended"), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::exists(dir / "mid.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "end.png"));
  const std::string state = ReadFile(dir / "end.json");
  EXPECT_NE(state.find("\"graphDriver\": 3"), std::string::npos) << state;
  // The EGA screen has 350 rows, counted from 0, so this shows that the adapter option took
  // effect.
  EXPECT_NE(state.find("\"maxY\": 349"), std::string::npos);
  EXPECT_NE(state.find("\"textMode\": false"), std::string::npos);
}

}  // namespace
}  // namespace lector::e2e
