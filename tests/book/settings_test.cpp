// The settings and options files (layout, repeated groups, ranges, atomic replacement) and the
// notes index file.
#include <gtest/gtest.h>

#include <filesystem>

#include "book/chapter.h"
#include "book/messages.h"
#include "book/notes_index_file.h"
#include "book/settings_file.h"
#include "book_writer.h"
#include "reader/halt.h"

namespace lector::test {
namespace {

// Writes settings, options and notes index files through the reader and compares their bytes and
// the values read back. The constructor loads a small book first, because the name of the settings
// file comes from its message area. WriteSettings stores the reader's state as 16-bit words,
// ReadOptions reads the same layout from the options file, and WordAt and SetWord let a test look
// at or change a single word. The notes index is a separate file of 128 bytes, kept in the reader
// as bits.
struct SettingsTest : ::testing::Test {
  TempDir dir;
  ReaderOnBook on{dir.path};
  Reader& reader = on.reader;
  SettingsTest() {
    std::string area;
    // 78 filler lines, so that the file name becomes message 79.
    for (int n = 1; n < 79; ++n) area += "m\r\n";
    area += "LECTOR.INI\r\n\x1A";
    TestBook b;
    b.chapters = {Text(area), Pages(-2, 3)};
    b.firstPages = {0, -2};
    b.sections = {
        {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}};
    WriteBook(dir.path, b);
    LoadBookDirectory(reader);
    LoadMessageArea(reader);
  }
  // Takes a word's index, not a byte offset; the low byte comes first.
  static unsigned WordAt(const Bytes& b, std::size_t word) {
    return static_cast<unsigned>(b[2 * word] | b[2 * word + 1] << 8);
  }
  static void SetWord(Bytes& b, std::size_t word, unsigned v) {
    b[2 * word] = static_cast<std::uint8_t>(v);
    b[2 * word + 1] = static_cast<std::uint8_t>(v >> 8);
  }
};

TEST_F(SettingsTest, WritesTheLayoutWithItsRepeatedGroups) {
  reader.state.bookmarkPage = 42;
  reader.colourSets.red[1][0] = 11;
  reader.colourSets.blue[3][1] = 33;
  reader.colours.paperColour = 3;
  reader.colours.inkColour = 14;
  reader.colours.pointerStyle = 5;
  reader.text.currentTextStyle = 9;
  WriteSettings(reader);
  const Bytes b = ReadFile(dir.path / "LECTOR.INI");
  // 147 words: the bookmark, three colour sets of 6 words, 20 copies of set 3 (120 words), three
  // pairs of paper and ink, the pointer style and the text style.
  ASSERT_EQ(b.size(), 294u);
  EXPECT_EQ(WordAt(b, 0), 42u);
  EXPECT_EQ(WordAt(b, 1 + 6), 11u);  // set 1, slot 0, red
  // Set 3 starts at word 1 + 3 × 6 = 19. A slot takes three words, so the blue of slot 1 is word 5
  // of a copy.
  for (std::size_t copy = 0; copy < 20; ++copy) EXPECT_EQ(WordAt(b, 19 + 6 * copy + 5), 33u);
  for (std::size_t copy = 0; copy < 3; ++copy) {
    EXPECT_EQ(WordAt(b, 139 + 2 * copy), 3u);
    EXPECT_EQ(WordAt(b, 140 + 2 * copy), 14u);
  }
  EXPECT_EQ(WordAt(b, 145), 5u);
  EXPECT_EQ(WordAt(b, 146), 9u);
  EXPECT_EQ(ReadBookmark(reader), 42);
  // The temporary file must be gone once it has taken the place of the settings file.
  EXPECT_FALSE(std::filesystem::exists(dir.path / "LECTOR.$$$"));
}

TEST_F(SettingsTest, OptionsFileRestoresTheLookAndTheLastCopyWins) {
  reader.state.bookmarkPage = 42;
  WriteSettings(reader);
  Bytes b = ReadFile(dir.path / "LECTOR.INI");
  SetWord(b, 0, 7);             // the bookmark is not read
  SetWord(b, 19, 20);           // first copy of set 3, slot 0, red
  SetWord(b, 19 + 6 * 19, 21);  // last copy
  SetWord(b, 139, 4);           // paper, first copy
  SetWord(b, 143, 2);           // paper, last copy
  SetWord(b, 146, 200);         // a text style out of range
  WriteFile(dir.path / "15.cfg", b);
  // Set after the file was written, so the 6 can remain only if the 200 in the file is rejected.
  reader.text.currentTextStyle = 6;
  EXPECT_EQ(ReadOptions(reader, "15"), 0);
  EXPECT_EQ(reader.colourSets.red[3][0], 21);
  EXPECT_EQ(reader.colours.paperColour, 2);
  EXPECT_EQ(reader.text.currentTextStyle, 6);
  EXPECT_EQ(reader.state.bookmarkPage, 42);
}

TEST_F(SettingsTest, MissingFilesChangeNothingAndShortOptionsAreRefused) {
  reader.colours.paperColour = 5;
  // A missing options file is reported by a return value, while one of 100 bytes, shorter than the
  // layout's 294, raises an error.
  EXPECT_EQ(ReadOptions(reader, "15"), dos::kFileNotFound);
  EXPECT_EQ(reader.colours.paperColour, 5);
  EXPECT_EQ(ReadBookmark(reader), -100);
  WriteFile(dir.path / "15.cfg", Bytes(100, 0));
  EXPECT_THROW(ReadOptions(reader, "15"), RunTimeError);
}

TEST_F(SettingsTest, AFailedWriteKeepsThePreviousCopy) {
  reader.state.bookmarkPage = 12;
  WriteSettings(reader);
  // A directory under the temporary file's name keeps that file from being created, so the second
  // write fails before it touches the settings file and bookmark 12 remains.
  std::filesystem::create_directory(dir.path / "LECTOR.$$$");
  reader.state.bookmarkPage = 13;
  WriteSettings(reader);
  EXPECT_EQ(ReadBookmark(reader), 12);
}

TEST_F(SettingsTest, NotesIndexIsCreatedReadAndSaved) {
  const std::string name = "C:\\n15.idx";
  // A bit left in memory, to show that creating a new index also clears the reader's copy.
  reader.notesIndex.bits[3] = 0x80;
  EXPECT_EQ(LoadNotesIndex(reader, name), 0);
  EXPECT_EQ(ReadFile(dir.path / "n15.idx"), Bytes(128, 0));
  EXPECT_EQ(reader.notesIndex.bits[3], 0);
  reader.notesIndex.bits[0] = 0x80;
  reader.notesIndex.bits[127] = 0x01;
  EXPECT_EQ(SaveNotesIndex(reader, name), 0);
  // Overwrites the memory copy, so the values checked next must come from the file.
  reader.notesIndex.bits.fill(0xFF);
  EXPECT_EQ(LoadNotesIndex(reader, name), 0);
  EXPECT_EQ(reader.notesIndex.bits[0], 0x80);
  EXPECT_EQ(reader.notesIndex.bits[127], 0x01);
  // A short file gives zero for the bytes it lacks.
  WriteFile(dir.path / "n15.idx", Bytes(4, 0xAA));
  EXPECT_EQ(LoadNotesIndex(reader, name), 0);
  // Byte 3 is the last of the four in the file, and byte 4 the first one it lacks.
  EXPECT_EQ(reader.notesIndex.bits[3], 0xAA);
  EXPECT_EQ(reader.notesIndex.bits[4], 0);
}

}  // namespace
}  // namespace lector::test
