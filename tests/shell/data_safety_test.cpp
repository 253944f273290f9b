// The reader's files on a disk that takes nothing: write-protected, full, or filling up during a
// write. Every save (the settings and the notes index at the end of the run, the colour editor's
// settings, a note, a printed file) leaves every file of the user byte for byte as it was, leaves
// no stray file behind, and tells the user that it failed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "book/chapter.h"
#include "book/messages.h"
#include "pictures/colour_editor_settings.h"
#include "reader/halt.h"
#include "shell/end_of_run.h"
#include "shell_fixture.h"
#include "tools/note_buffer.h"
#include "tools/note_file.h"
#include "tools/notes_names.h"
#include "tools/print_dialog.h"

namespace lector::test {
namespace {

namespace fs = std::filesystem;

// The state of the disk while the save runs.
struct Disk {
  const char* what;
  bool writeProtected;
  std::optional<std::uint64_t> space;  // bytes the disk still takes
};

const Disk kDisks[] = {
    {"write-protected", true, std::nullopt},
    {"full", false, 0},
    {"filling up during the write", false, 10},  // less than the shortest of the files
};

struct DataSafetyTest : ShellFixture {
  fs::path dir;
  std::vector<std::string> asked;

  DataSafetyTest() {
    dir = fs::path(testing::TempDir()) / "data_safety";
    fs::remove_all(dir);
    fs::create_directories(dir / "NOTAS");
    fs::copy_file(fs::path(LECTOR_DEMO_BOOK) / "15.cpz", dir / "15.cpz");
    machine.dos.bookDirectory = dir;
    LoadBookDirectory(reader);
    LoadMessageArea(reader);
    reader.state.notesDirectory = "C:\\NOTAS\\";
    reader.hooks.askKey = [this](Reader&, std::string_view text) {
      asked.emplace_back(text);
      return std::uint8_t{' '};
    };
    // The user's files as an earlier run left them.
    Write("AJUSTES.DAT", std::string(294, 'a'));
    Write("15.cfg", std::string(294, 'o'));
    Write("NOTAS/n15.idx", std::string(128, '\x80'));
    Write("NOTAS/n15-2.txt", "una nota anterior\r\n\x1a");
    Write("impr", "lo impreso antes");
  }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  // Every file below the folder but the book, with its bytes.
  std::map<fs::path, std::string> Files() const {
    std::map<fs::path, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      if (!e.is_regular_file() || e.path().filename() == "15.cpz") continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      files[fs::relative(e.path(), dir)] = s.str();
    }
    return files;
  }
  std::vector<std::pair<int, int>> Tones() const {
    std::vector<std::pair<int, int>> t;
    for (const auto& tone : machine.console.tones) t.emplace_back(tone.hz, tone.ms);
    return t;
  }
};

TEST_F(DataSafetyTest, EverySaveKeepsTheUsersFilesAndTellsOfTheFailure) {
  struct Save {
    const char* what;
    // Saves with the reader's state changed, and checks what the user was told.
    std::function<void(DataSafetyTest&, const Disk&)> run;
  };
  const Save saves[] = {
      {"the colour editor's settings",
       [](DataSafetyTest& t, const Disk& disk) {
         t.reader.state.bookmarkPage = 9;
         EXPECT_EQ(SaveColourSettings(t.reader, 2),
                   disk.writeProtected ? dos::kWriteProtected : dos::kDiskWriteError);
       }},
      {"a note",
       [](DataSafetyTest& t, const Disk& disk) {
         NoteBuffer note;
         NoteAt(note, 1, 1) = 'x';
         EXPECT_NE(SaveNote(t.reader, note, NoteFileName(t.reader, 2)), 0);
         ASSERT_EQ(t.asked.size(), 1u);
         EXPECT_EQ(t.asked[0].find("Error de archivo"), 0u) << t.asked[0];
         EXPECT_EQ(t.asked[0].find("protegido") != std::string::npos, disk.writeProtected);
       }},
      {"a printed file over an earlier one",
       [](DataSafetyTest& t, const Disk& disk) {
         for (const char* k : {"D", "2", "Enter", "2", "Enter", "Enter"}) t.Type(k);
         PrintDialog(t.reader, 1);
         if (disk.writeProtected) {
           ASSERT_EQ(t.asked.size(), 1u);  // the file cannot be opened
           EXPECT_NE(t.asked[0].find("archivo"), std::string::npos) << t.asked[0];
         } else {
           EXPECT_EQ(t.Tones(), (std::vector<std::pair<int, int>>{{44, 100}}));
         }
       }},
      {"the settings and the notes index at the end of the run",
       [](DataSafetyTest& t, const Disk&) {
         t.reader.state.bookmarkPage = 7;
         t.reader.notesIndex.bits.fill(0x01);
         try {
           EndOfRun(t.reader);
         } catch (const HaltRequest& halt) {
           EXPECT_EQ(halt.exitCode, 0);
           EXPECT_NE(halt.report.find("AJUSTES.DAT could not be saved"), std::string::npos)
               << halt.report;
           EXPECT_NE(halt.report.find("n15.idx could not be saved"), std::string::npos)
               << halt.report;
         }
       }},
  };
  const std::map<fs::path, std::string> before = Files();
  for (const Disk& disk : kDisks) {
    for (const Save& save : saves) {
      SCOPED_TRACE(std::string(save.what) + ", the disk " + disk.what);
      asked.clear();
      machine.console.tones.clear();
      reader.state.leaveRequested = false;
      machine.dos.writeProtected = disk.writeProtected;
      machine.dos.diskSpace = disk.space;
      save.run(*this, disk);
      const std::map<fs::path, std::string> after = Files();
      EXPECT_EQ(after.size(), before.size());  // nothing left beside the files
      for (const auto& [name, bytes] : before) {
        const auto it = after.find(name);
        EXPECT_TRUE(it != after.end() && it->second == bytes) << name;
      }
    }
  }
}

TEST_F(DataSafetyTest, WithRoomOnTheDiskTheSavesReplaceTheFiles) {
  machine.dos.diskSpace = 100'000;
  NoteBuffer note;
  NoteAt(note, 1, 1) = 'x';
  EXPECT_EQ(SaveNote(reader, note, NoteFileName(reader, 2)), 0);
  for (const char* k : {"D", "2", "Enter", "2", "Enter", "Enter"}) Type(k);
  PrintDialog(reader, 1);
  reader.state.bookmarkPage = 7;
  try {
    EndOfRun(reader);
  } catch (const HaltRequest& halt) {
    EXPECT_EQ(halt.report, "");
  }
  const std::map<fs::path, std::string> after = Files();
  EXPECT_EQ(after.size(), 5u);  // nothing left beside the five files
  EXPECT_EQ(after.at("AJUSTES.DAT").substr(0, 2), std::string("\x07\x00", 2));
  EXPECT_EQ(after.at("NOTAS/n15-2.txt").substr(0, 3), "x\r\n");
  EXPECT_NE(after.at("impr"), "lo impreso antes");
  EXPECT_EQ(after.at("15.cfg"), std::string(294, 'o'));
  EXPECT_TRUE(asked.empty());
  EXPECT_LT(*machine.dos.diskSpace, 100'000u);
}

}  // namespace
}  // namespace lector::test
