// The screenshot key's file: named after the local time, never over an earlier one, written as
// a PNG into the user's folder (made for the user alone when missing), or the book folder when
// there is none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/screenshot_file.h"
#include "platform/machine.h"

namespace lector::host {
namespace {

namespace fs = std::filesystem;

fs::path FreshFolder(const char* name) {
  const fs::path dir = fs::path(testing::TempDir()) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

TEST(ScreenshotFile, NamedAfterTheTimeAndNeverOverAnEarlierOne) {
  const fs::path dir = FreshFolder("screenshot_names");
  std::tm t{};
  t.tm_year = 126;
  t.tm_mon = 11;
  t.tm_mday = 26;
  t.tm_hour = 3;
  t.tm_min = 4;
  t.tm_sec = 5;
  EXPECT_EQ(ScreenshotPath(dir, t), dir / "lector-20261226-030405.png");
  std::ofstream(dir / "lector-20261226-030405.png") << "x";
  EXPECT_EQ(ScreenshotPath(dir, t), dir / "lector-20261226-030405-2.png");
  std::ofstream(dir / "lector-20261226-030405-2.png") << "x";
  EXPECT_EQ(ScreenshotPath(dir, t), dir / "lector-20261226-030405-3.png");
}

TEST(ScreenshotFile, GoesIntoTheUsersFolderOrElseTheBookFolder) {
  const fs::path dir = FreshFolder("screenshot_folders");
  Machine m;
  m.dos.bookDirectory = dir / "book";
  fs::create_directories(m.dos.bookDirectory);
  m.dos.userDirectory = dir / "data" / "lector" / "15-0123abcd";
  const fs::path file = SaveScreenshot(m);
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.parent_path(), m.dos.userDirectory);
  EXPECT_EQ(fs::status(m.dos.userDirectory).permissions() & fs::perms::all, fs::perms::owner_all);
  std::ifstream png(file, std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  EXPECT_TRUE(fs::is_empty(m.dos.bookDirectory));

  m.dos.userDirectory.clear();
  EXPECT_EQ(SaveScreenshot(m).parent_path(), m.dos.bookDirectory);
}

}  // namespace
}  // namespace lector::host
