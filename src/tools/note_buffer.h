// `NoteBuffer`: the note of one page as 16 lines of 64 characters, and the line operations the
// editor and the note file share. Lines and columns count from 1. A blank is byte 32; byte 219 is
// a space typed at the end of a line, which counts as text and reads as a space; bytes 255 are
// the blanks that Tab puts at column 1, which count as text too.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "book/markup_codes.h"

namespace lector {

constexpr int kNoteLines = 16;
constexpr int kNoteColumns = 64;
constexpr std::uint8_t kNoteBlank = 32;
constexpr std::uint8_t kTypedSpace = markup::kFiller;
constexpr std::uint8_t kTabBlank = markup::kEndMark;

struct NoteBuffer {
  std::array<std::uint8_t, kNoteLines* kNoteColumns> bytes = Blank();

  static constexpr std::array<std::uint8_t, kNoteLines * kNoteColumns> Blank() {
    std::array<std::uint8_t, kNoteLines * kNoteColumns> b{};
    b.fill(kNoteBlank);
    return b;
  }
};

// The character at (line, column); both must be in range.
std::uint8_t& NoteAt(NoteBuffer& note, int line, int column);
std::uint8_t NoteAt(const NoteBuffer& note, int line, int column);

// The column of the last character that is not a blank, 0 for a blank line.
int LineLength(const NoteBuffer& note, int line);
// The line's 64 characters with 219 turned into spaces.
std::string LineText(const NoteBuffer& note, int line);
// True when every line is blank.
bool NoteEmpty(const NoteBuffer& note);

// Inserts ch at the column, the rest of the line moving right and its 64th character dropped.
void InsertInLine(NoteBuffer& note, int line, int column, std::uint8_t ch);
// Removes the character at the column, the rest moving left and a blank entering at column 64.
void RemoveFromLine(NoteBuffer& note, int line, int column);
void BlankLine(NoteBuffer& note, int line);

}  // namespace lector
