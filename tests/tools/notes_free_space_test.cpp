// The free-space line of the notes editor: the grouped number, the directory as shown, and the
// drive whose space is counted.
#include <gtest/gtest.h>

#include <string>

#include "../markup.h"
#include "tools/notes_free_space.h"
#include "tools_fixture.h"

namespace lector::test {
namespace {

TEST(NotesFreeSpaceTest, NumbersGetADotBeforeEachGroupOfThreeDigits) {
  const struct {
    std::int32_t value;
    const char* text;
  } cases[] = {{0, "0"},
               {999, "999"},
               {1000, "1.000"},
               {1234567, "1.234.567"},
               {2147483647, "2.147.483.647"},
               {-1, "-1"},
               {-12345, "-12.345"}};
  for (const auto& c : cases) EXPECT_EQ(GroupedNumber(c.value), c.text) << c.value;
}

TEST(NotesFreeSpaceTest, LongDirectoriesAreCutAfter28CharactersAndNoneReadsDisco) {
  const std::string exact(28, 'd'), longer = exact + "\\MAS\\";
  EXPECT_EQ(DirectoryShown(exact), exact);
  EXPECT_EQ(DirectoryShown(longer), exact + "...");
  EXPECT_EQ(DirectoryShown(""), Markup("{cyan}DISCO"));
}

TEST(NotesFreeSpaceTest, TheDriveLetterOfTheNotesDirectoryIsCounted) {
  ToolsReader on(graph::Adapter::vga);
  for (const char* dir : {"", "C:\\NOTAS\\", "c:\\", "NOTAS\\"}) {
    on.reader.state.notesDirectory = dir;
    EXPECT_GE(NotesFreeSpace(on.reader), 1024) << dir;
  }
  // A first character that is no drive letter names an invalid drive.
  on.reader.state.notesDirectory = "1:\\NOTAS\\";
  EXPECT_EQ(NotesFreeSpace(on.reader), -1);
}

}  // namespace
}  // namespace lector::test
