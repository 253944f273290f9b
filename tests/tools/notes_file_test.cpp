// Note files and the notes index on disk: the layout byte for byte, reading hand-edited files
// safely, the page's bit deciding whether a file is read, and the I/O errors shown in the
// question bar or kept silent while the program is leaving.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "book/notes_index_file.h"
#include "tools/note_editing.h"
#include "tools/note_file.h"
#include "tools/note_file_layout.h"
#include "tools/notes_index.h"
#include "tools/notes_io_error.h"
#include "tools/notes_names.h"
#include "tools_fixture.h"

namespace lector::test {
namespace {

namespace fs = std::filesystem;

std::string Text(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> Bytes(const std::string& s) {
  return std::vector<std::uint8_t>(s.begin(), s.end());
}

void SetLine(NoteBuffer& note, int line, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    NoteAt(note, line, static_cast<int>(i) + 1) = static_cast<std::uint8_t>(text[i]);
}

std::string Blanks(int lines) {
  std::string s;
  for (int i = 0; i < lines; ++i) s += " \r\n";
  return s;
}

TEST(NotesFileLayoutTest, SixteenLinesEachAtLeastOneCharacterThenByte26) {
  NoteBuffer note;
  EXPECT_EQ(Text(NoteFileBytes(note)), Blanks(16) + "\x1a");
  // Text on line 3 only; a typed space at its end is written as a space, Tab's 255 as it is.
  SetLine(note, 3, "\xff\xff\xffhola\xdb");
  EXPECT_EQ(Text(NoteFileBytes(note)), Blanks(2) + "\xff\xff\xffhola \r\n" + Blanks(13) + "\x1a");

  NoteBuffer back;
  ReadNoteBytes(back, NoteFileBytes(note));
  NoteEditor e{back};
  StartCursor(e);
  EXPECT_EQ(e.line, 3);
  // The space written for the 219 reads back as a blank: the cursor goes after "hola".
  EXPECT_EQ(e.column, 8);
  EXPECT_EQ(LineText(back, 3).substr(0, 8), "\xff\xff\xffhola ");
}

TEST(NotesFileLayoutTest, HandEditedFilesStayInsideTheBuffer) {
  // The read ends after the 16th CR; a line longer than 64 characters loses its tail; bytes the
  // editor cannot show read as blanks.
  std::string rest;
  for (int i = 3; i <= 16; ++i) rest.append("l").append(std::to_string(i)).append("\r\n");
  NoteBuffer note;
  ReadNoteBytes(note,
                Bytes(std::string(70, 'x') + "\r\n\x0e\x1b" + "b\xdaz\r\n" + rest + "tras\r\nmas"));
  EXPECT_EQ(LineText(note, 1), std::string(64, 'x'));
  EXPECT_EQ(LineText(note, 2).substr(0, 6), "  b z ");
  EXPECT_EQ(LineText(note, 15).substr(0, 4), "l15 ");
  EXPECT_EQ(LineText(note, 16).substr(0, 4), "l16 ");
  // Byte 26 ends the text wherever it is.
  NoteBuffer cut;
  ReadNoteBytes(cut, Bytes("ab\x1a"
                           "cd\r\n"));
  EXPECT_EQ(LineText(cut, 1).substr(0, 4), "ab  ");
}

struct NotesFileTest : testing::Test {
  ToolsReader on{graph::Adapter::vga};
  Reader& reader = on.reader;
  std::vector<std::string> asked;

  NotesFileTest() {
    reader.directory.bookCode = "15";
    reader.state.notesDirectory = "C:\\NOTAS\\";
    fs::create_directory(on.folder / "NOTAS");
    on.SetMessages({{5, "Error de archivo"},
                    {8, " (pulse una tecla)"},
                    {15, ". Causa"},
                    {124, "disco protegido"}});
    reader.hooks.askKey = [this](Reader&, std::string_view q) {
      asked.emplace_back(q);
      return std::uint8_t{13};
    };
  }
  fs::path File(int page) { return on.folder / "NOTAS" / ("n15-" + std::to_string(page) + ".txt"); }
  std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(NotesFileTest, NamesCarryOnlyTheDirectoryTheCodeAndThePage) {
  EXPECT_EQ(NoteFileName(reader, 12), "C:\\NOTAS\\n15-12.txt");
  EXPECT_EQ(NotesIndexName(reader), "C:\\NOTAS\\n15.idx");
  reader.directory.bookCode = "\\:";
  EXPECT_EQ(NoteFileName(reader, 3), "C:\\NOTAS\\n__-3.txt");
}

TEST_F(NotesFileTest, AClearBitGivesABlankNoteEvenWithAStaleFile) {
  std::ofstream(File(4), std::ios::binary) << "viejo\r\n";
  NoteBuffer note;
  SetLine(note, 1, "algo");
  EXPECT_EQ(LoadNote(reader, note, 4, NoteFileName(reader, 4)), 0);
  EXPECT_TRUE(NoteEmpty(note));

  MarkNote(reader.notesIndex, 4, true);
  EXPECT_EQ(LoadNote(reader, note, 4, NoteFileName(reader, 4)), 0);
  EXPECT_EQ(LineText(note, 1).substr(0, 5), "viejo");
  EXPECT_TRUE(asked.empty());
}

TEST_F(NotesFileTest, AMarkedPageWithoutItsFileIsReportedAndGetsABlankFile) {
  MarkNote(reader.notesIndex, 7, true);
  NoteBuffer note;
  EXPECT_EQ(LoadNote(reader, note, 7, NoteFileName(reader, 7)), 0);
  EXPECT_TRUE(NoteEmpty(note));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "Error de archivo (pulse una tecla). Causa");
  EXPECT_EQ(Read(File(7)), Blanks(16) + "\x1a");
}

TEST_F(NotesFileTest, SaveAndDeleteReportErrorsUnlessTheProgramIsLeaving) {
  NoteBuffer note;
  SetLine(note, 1, "hola");
  EXPECT_EQ(SaveNote(reader, note, NoteFileName(reader, 2)), 0);
  EXPECT_EQ(Read(File(2)), "hola\r\n" + Blanks(15) + "\x1a");
  EXPECT_EQ(DeleteNote(reader, NoteFileName(reader, 2)), 0);
  EXPECT_FALSE(fs::exists(File(2)));
  // A missing file is no error for the delete.
  EXPECT_EQ(DeleteNote(reader, NoteFileName(reader, 2)), 0);
  EXPECT_TRUE(asked.empty());

  reader.state.notesDirectory = "C:\\FALTA\\";
  for (const bool leaving : {false, true}) {
    asked.clear();
    reader.state.leaveRequested = leaving;
    EXPECT_NE(SaveNote(reader, note, NoteFileName(reader, 2)), 0);
    EXPECT_NE(SaveNotesIndex(reader, NotesIndexName(reader)), 0);
    EXPECT_EQ(asked.size(), leaving ? 0u : 1u) << leaving;
  }
}

TEST_F(NotesFileTest, TheErrorTextNamesTheCauseOfCriticalErrorsInEightyCharacters) {
  EXPECT_EQ(IoErrorText(reader, 150),
            "Error de archivo (pulse una tecla). Causa = disco protegido");
  EXPECT_EQ(IoErrorText(reader, 2), "Error de archivo (pulse una tecla). Causa");
  on.SetMessages({{5, std::string(70, 'e')}, {15, ". Causa"}, {124, "disco protegido"}});
  EXPECT_EQ(IoErrorText(reader, 150).size(), 80u);
  EXPECT_EQ(ReportIoError(reader, 0), 0);
  EXPECT_TRUE(asked.empty());
}

TEST(NotesIndexTest, PageBitsRunFromTheHighestBitOfEachByte) {
  NotesIndex index;
  MarkNote(index, 0, true);
  MarkNote(index, 9, true);
  MarkNote(index, 1023, true);
  EXPECT_EQ(index.bits[0], 0x80);
  EXPECT_EQ(index.bits[1], 0x40);
  EXPECT_EQ(index.bits[127], 0x01);
  EXPECT_TRUE(HasNote(index, 9));
  EXPECT_FALSE(HasNote(index, 8));
  MarkNote(index, 9, false);
  EXPECT_EQ(index.bits[1], 0);
  // Pages outside the index never have a note and change nothing.
  MarkNote(index, 1024, true);
  MarkNote(index, -1, true);
  EXPECT_FALSE(HasNote(index, 1024));
  EXPECT_FALSE(HasNote(index, -1));
  EXPECT_EQ(index.bits[0], 0x80);
}

}  // namespace
}  // namespace lector::test
