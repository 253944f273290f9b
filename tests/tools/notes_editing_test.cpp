// The editing keys of the notes editor on a note buffer: where the cursor goes, what each key
// stores, inserts or removes, and which keys mark the note as changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/note_editing.h"

namespace lector::test {
namespace {

// An extended key arrives as key 0 with its scan code beside it. The plain keys in these tests
// carry their character and a scan code of 0.
constexpr std::uint8_t kExt = 0;
constexpr std::uint8_t kDel = 0x53, kLeft = 0x4B, kRight = 0x4D, kHome = 0x47, kEnd = 0x4F;
constexpr std::uint8_t kUp = 0x48, kDown = 0x50, kCtrlLeft = 0x73, kCtrlRight = 0x74;
constexpr std::uint8_t kCtrlHome = 0x77, kCtrlEnd = 0x75, kF5 = 0x3F, kShiftF5 = 0x58;

// Columns count from 1. Just the given characters are written, so a shorter text set over a longer
// one would leave the old tail, and an empty text changes nothing.
void SetLine(NoteEditor& e, int line, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    NoteAt(e.note, line, static_cast<int>(i) + 1) = static_cast<std::uint8_t>(text[i]);
}

// The whole line is read and then cut at LineLength. Blanks after the text therefore vanish, while
// the bytes 219 and 255 that stand for typed spaces and tabs still count as text.
std::string Line(const NoteEditor& e, int line) {
  std::string s;
  for (int c = 1; c <= kNoteColumns; ++c) s += static_cast<char>(NoteAt(e.note, line, c));
  return s.substr(0, static_cast<std::size_t>(LineLength(e.note, line)));
}

struct Key {
  std::uint8_t key, scan;
};

struct EditCase {
  const char* what;
  std::vector<std::string> lines;  // lines 1.. before
  int line, column;
  std::vector<Key> keys;
  std::string lineAfter;  // the text of the cursor's starting line afterwards
  int lineAt, columnAt;   // the cursor afterwards
};

TEST(NotesEditingTest, KeysEditTheLineAndMoveTheCursor) {
  const std::string full(64, 'x');
  // The last two characters differ from the rest and from one another, so a shift that loses or
  // doubles the end shows. Removing one character from the 62 a's must leave 61 a's and then yz.
  const std::string fullNumbered = std::string(62, 'a') + "yz";
  // Columns run to 65, one past the 64 that can be stored, and a line's end is its length plus 1.
  // Tab needs three free columns: after 62 characters it would reach 65, so it does nothing. In
  // "uno dos" the blank is column 4, where Ctrl-Left from column 8 stops; Ctrl-Right from column 5
  // finds no further blank and goes to 8.
  const EditCase cases[] = {
      {"a space at the line end is kept as 219", {"ab"}, 1, 3, {{' ', 0}}, "ab\xdb", 1, 4},
      {"a space inside the line is inserted", {"ab"}, 1, 2, {{' ', 0}}, "a b", 1, 3},
      {"a letter inside is inserted", {"ac"}, 1, 2, {{'b', 0}}, "abc", 1, 3},
      {"a full line takes nothing but the cursor moves", {full}, 1, 5, {{'q', 0}}, full, 1, 6},
      {"typing after column 64 does nothing", {full}, 1, 65, {{'q', 0}}, full, 1, 65},
      {"Backspace on a full line keeps its last character",
       {fullNumbered},
       1,
       10,
       {{8, 0}},
       std::string(61, 'a') + "yz",
       1,
       9},
      {"Del on a full line keeps its last character",
       {fullNumbered},
       1,
       10,
       {{kExt, kDel}},
       std::string(61, 'a') + "yz",
       1,
       10},
      {"Backspace at column 1 goes to the end of the line above",
       {"abc", "de"},
       2,
       1,
       {{8, 0}},
       "de",
       1,
       4},
      {"Backspace at column 1 of line 1 stays", {"abc"}, 1, 1, {{8, 0}}, "abc", 1, 1},
      {"Enter goes below, after its text", {"abc", "de"}, 1, 2, {{13, 0}}, "abc", 2, 3},
      {"Enter on line 16 stays", {}, 16, 1, {{13, 0}}, "", 16, 1},
      {"Ctrl-Y blanks the line", {"abc"}, 1, 3, {{25, 0}}, "", 1, 1},
      {"Tab at column 1 fills with 255", {""}, 1, 1, {{9, 0}}, "\xff\xff\xff", 1, 4},
      {"Tab after the text moves on by three", {"ab"}, 1, 3, {{9, 0}}, "ab\xdb\xdb\xdb", 1, 6},
      {"Tab on a line of 62 does nothing",
       {std::string(62, 'a')},
       1,
       63,
       {{9, 0}},
       std::string(62, 'a'),
       1,
       63},
      {"Left stops at 1, Right at the end",
       {"ab"},
       1,
       2,
       {{kExt, kLeft}, {kExt, kLeft}, {kExt, kRight}, {kExt, kRight}, {kExt, kRight}},
       "ab",
       1,
       3},
      {"Home and End", {"abc"}, 1, 2, {{kExt, kEnd}}, "abc", 1, 4},
      {"Home", {"abc"}, 1, 3, {{kExt, kHome}}, "abc", 1, 1},
      {"Up goes to the end of the line above", {"abcd", "x"}, 2, 2, {{kExt, kUp}}, "x", 1, 5},
      {"Down on line 16 stays", {}, 16, 1, {{kExt, kDown}}, "", 16, 1},
      {"Down to a blank line is column 1", {"abc"}, 1, 4, {{kExt, kDown}}, "abc", 2, 1},
      {"Ctrl-Left stops on the blank before a word",
       {"uno dos"},
       1,
       8,
       {{kExt, kCtrlLeft}},
       "uno dos",
       1,
       4},
      {"Ctrl-Right stops on the next blank",
       {"uno dos tres"},
       1,
       1,
       {{kExt, kCtrlRight}},
       "uno dos tres",
       1,
       4},
      {"Ctrl-Right stops at the line end",
       {"uno dos"},
       1,
       5,
       {{kExt, kCtrlRight}},
       "uno dos",
       1,
       8},
      {"Ctrl-Home", {"abc", "de"}, 2, 3, {{kExt, kCtrlHome}}, "de", 1, 1},
      {"Ctrl-End goes to the end of the last text",
       {"a", "", "abc"},
       1,
       1,
       {{kExt, kCtrlEnd}},
       "a",
       3,
       4},
  };
  for (const EditCase& c : cases) {
    // Names the case in a failure, as the checks below are shared by the whole table.
    SCOPED_TRACE(c.what);
    NoteEditor e;
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      SetLine(e, static_cast<int>(i) + 1, c.lines[i]);
    e.line = c.line;
    e.column = c.column;
    // Kept from the case because the keys may change e.line before the text is compared.
    const int line = c.line;
    // Keys are applied one after another to the same editor, so later ones work on what earlier
    // ones left. None of them may end the editing.
    for (const Key& k : c.keys) EXPECT_EQ(ApplyNoteKey(e, k.key, k.scan).exit, NoteExit::none);
    EXPECT_EQ(Line(e, line), c.lineAfter);
    EXPECT_EQ(e.line, c.lineAt);
    EXPECT_EQ(e.column, c.columnAt);
  }
}

TEST(NotesEditingTest, EditingKeysMarkTheNoteChangedAndMovesDoNot) {
  const struct {
    Key key;
    bool modified;
    NoteExit exit;
  } cases[] = {
      {{'a', 0}, true, NoteExit::none},
      {{13, 0}, true, NoteExit::none},
      {{8, 0}, true, NoteExit::none},
      {{kExt, kDel}, true, NoteExit::none},
      {{kExt, kLeft}, false, NoteExit::none},
      {{kExt, kUp}, false, NoteExit::none},
      {{27, 0}, false, NoteExit::close},
      {{kExt, kF5}, false, NoteExit::save},
      {{kExt, kShiftF5}, true, NoteExit::erase},
      // Control keys outside the editor's set and bytes above 175 are ignored.
      {{7, 0}, false, NoteExit::none},
      {{200, 0}, false, NoteExit::none},
  };
  for (const auto& c : cases) {
    // A new editor for each case keeps a mark set by one key from being taken for the work of the
    // next.
    NoteEditor e;
    SetLine(e, 1, "abc");
    // Column 2 of "abc" gives Backspace a character before the cursor and Del one under it.
    e.column = 2;
    EXPECT_EQ(ApplyNoteKey(e, c.key.key, c.key.scan).exit, c.exit) << int(c.key.key);
    EXPECT_EQ(e.modified, c.modified) << int(c.key.key) << " " << int(c.key.scan);
  }
  // The unset mark alone would not show a byte stored by mistake, so the note itself is checked on
  // an empty buffer.
  NoteEditor ignored;
  ApplyNoteKey(ignored, 200, 0);
  EXPECT_TRUE(NoteEmpty(ignored.note));
}

TEST(NotesEditingTest, TheCursorStartsAfterTheLastText) {
  NoteEditor e;
  StartCursor(e);
  EXPECT_EQ(e.line, 1);
  EXPECT_EQ(e.column, 1);
  SetLine(e, 3, "hola");
  SetLine(e, 1, "x");
  StartCursor(e);
  EXPECT_EQ(e.line, 3);
  EXPECT_EQ(e.column, 5);
}

}  // namespace
}  // namespace lector::test
