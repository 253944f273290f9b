// The reader's own files on the user's side: with the book in a folder nobody may write to, the
// bookmark, a note and a page text file go to the user folder of the book and are read back
// from there by the next run; a settings file shipped with the book is read until the user has
// one; --data book keeps everything in the book folder; without a home the run does not start.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "run_lector.h"

namespace lector::e2e {
namespace {

namespace fs = std::filesystem;

constexpr char kMarkNoteAndPrint[] =
    "key Enter\nkey Home\nkey F5\ntext Hola\nkey F5\nkey PgDn\nkey PgDn\nkey S\n"
    "key F1\nkey D\nkey 1\nkey 1\nkey Enter\nkey 1\nkey 2\nkey Enter\ntext notas.txt\n"
    "key Enter\nwait 1000\nkey Esc\nkey Esc\n";

// Takes the write permission away from a folder for the test's length. A privileged user may
// write there all the same, so the test compares the folder's contents before and after too.
struct ReadOnlyFolder {
  explicit ReadOnlyFolder(const fs::path& folder) : dir(folder) {
    fs::permissions(dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
  ~ReadOnlyFolder() { fs::permissions(dir, fs::perms::owner_write, fs::perm_options::add); }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  fs::path dir;
};

TEST(UserFilesRunTest, AReadOnlyBookKeepsItsReadersFilesInTheUserFolder) {
  const fs::path dir = FreshDir("read_only_book");
  fs::create_directories(dir / "book");
  fs::copy_file(fs::path(LECTOR_DEMO_BOOK) / "15.cpz", dir / "book" / "15.cpz");
  const auto before = FolderContents(dir / "book");
  {
    const ReadOnlyFolder locked(dir / "book");
    RunResult r =
        RunLector(dir, "--book book --script script.txt --speed max", Paced(kMarkNoteAndPrint));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The next run offers the bookmark, finds the note and adds to it.
    r = RunLector(dir, "--book book --script script.txt --speed max --state-on-exit end.json",
                  Paced("key Enter\nkey n\nkey Home\nkey F5\ntext mas\nkey F5\nstate page.json\n"
                        "key Esc\nkey Esc\n"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Has(ReadFile(dir / "end.json"), Field("bookmarkPage", 3)));
  }
  EXPECT_EQ(FolderContents(dir / "book"), before);
  const fs::path mine = UserFiles(dir);
  EXPECT_TRUE(mine.filename().string().starts_with("15-")) << mine;
  EXPECT_EQ(fs::status(mine).permissions() & fs::perms::all, fs::perms::owner_all);
  const auto files = FolderContents(mine);
  for (const char* name : {"AJUSTES.DAT", "n15.idx", "n15-1.txt", "notas.txt"})
    EXPECT_TRUE(files.contains(name)) << name;
  EXPECT_EQ(files.size(), 4u);
  EXPECT_EQ(ReadFile(mine / "AJUSTES.DAT")[0], 3);
  EXPECT_TRUE(ReadFile(mine / "n15-1.txt").starts_with("Holamas\r\n"));
  EXPECT_TRUE(ReadFile(mine / "notas.txt").starts_with("Algunas p\xa0ginas"));
}

// A folder's contents without the files that the runs themselves leave in it.
std::map<fs::path, std::string> WithoutRunFiles(std::map<fs::path, std::string> files) {
  for (const char* run : {"end.json", "out.txt", "err.txt", "script.txt"}) files.erase(run);
  return files;
}

TEST(UserFilesRunTest, TheBooksOwnSettingsServeUntilTheUserHasSome) {
  const fs::path dir = DemoBookDir("shipped_settings");
  // --data book writes where the reader always did, and nothing into the user's data.
  RunResult r =
      RunLector(dir, "--data book --script script.txt",
                Paced("key Enter\nkey Home\nkey PgDn\nkey PgDn\nkey S\nkey Esc\nkey Esc\n"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(fs::exists(dir / "n15.idx"));
  EXPECT_FALSE(fs::exists(DataHome(dir)));
  const std::string shipped = ReadFile(dir / "AJUSTES.DAT");
  ASSERT_EQ(shipped[0], 3);

  const auto before = FolderContents(dir);
  r = RunLector(dir, "--script script.txt --state-on-exit end.json", "key Esc\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(Has(ReadFile(dir / "end.json"), Field("bookmarkPage", 3)));
  EXPECT_EQ(ReadFile(UserFiles(dir) / "AJUSTES.DAT"), shipped);
  EXPECT_EQ(ReadFile(dir / "AJUSTES.DAT"), shipped);

  // The user's own settings now hide the book's.
  r = RunLector(dir, "--script script.txt",
                Paced("key Enter\nkey n\nkey Home\nkey PgDn\nkey S\nkey Esc\nkey Esc\n"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  r = RunLector(dir, "--script script.txt --state-on-exit end.json", "key Esc\n");
  EXPECT_TRUE(Has(ReadFile(dir / "end.json"), Field("bookmarkPage", 2)));
  EXPECT_EQ(WithoutRunFiles(FolderContents(dir)), WithoutRunFiles(before));
}

TEST(UserFilesRunTest, WithoutAHomeTheRunStopsAndSaysHowToChooseAFolder) {
  const fs::path dir = DemoBookDir("no_home");
  const std::string command = "cd '" + dir.string() + "' && env -u HOME XDG_DATA_HOME=rel '" +
                              LECTOR_BINARY_DIR "/src/app/lector/lector' --headless 2>err.txt";
  const int status = std::system(command.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_NE(ReadFile(dir / "err.txt").find("--data DIR"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "n15.idx"));
}

TEST(UserFilesRunTest, RenderingAPageWritesNothingAnywhere) {
  const fs::path dir = DemoBookDir("render_nothing");
  const RunResult r =
      RunProgram(dir, "src/app/cpzinfo/cpzinfo", ". --render 3 page.png --adapter cga");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto files = FolderContents(dir);
  EXPECT_EQ(files.size(), 4u);  // the book, the page and the two outputs of the run
  EXPECT_TRUE(files.contains("page.png"));
  EXPECT_FALSE(fs::exists(DataHome(dir)));
}

}  // namespace
}  // namespace lector::e2e
