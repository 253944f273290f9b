// The line operations of `NoteBuffer`.
#include "tools/note_buffer.h"

#include <algorithm>

namespace lector {

namespace {

std::size_t Index(int line, int column) {
  return static_cast<std::size_t>((line - 1) * kNoteColumns + (column - 1));
}

}  // namespace

std::uint8_t& NoteAt(NoteBuffer& note, int line, int column) {
  return note.bytes.at(Index(line, column));
}

std::uint8_t NoteAt(const NoteBuffer& note, int line, int column) {
  return note.bytes.at(Index(line, column));
}

int LineLength(const NoteBuffer& note, int line) {
  for (int c = kNoteColumns; c >= 1; --c)
    if (NoteAt(note, line, c) != kNoteBlank) return c;
  return 0;
}

std::string LineText(const NoteBuffer& note, int line) {
  std::string text(kNoteColumns, ' ');
  for (int c = 1; c <= kNoteColumns; ++c) {
    const std::uint8_t ch = NoteAt(note, line, c);
    text[static_cast<std::size_t>(c - 1)] = static_cast<char>(ch == kTypedSpace ? ' ' : ch);
  }
  return text;
}

bool NoteEmpty(const NoteBuffer& note) {
  return std::all_of(note.bytes.begin(), note.bytes.end(),
                     [](std::uint8_t b) { return b == kNoteBlank; });
}

void InsertInLine(NoteBuffer& note, int line, int column, std::uint8_t ch) {
  // Goes from right to left so that each cell is read before it is overwritten; the other way
  // would copy one character along the line.
  for (int c = kNoteColumns; c > column; --c) NoteAt(note, line, c) = NoteAt(note, line, c - 1);
  NoteAt(note, line, column) = ch;
}

void RemoveFromLine(NoteBuffer& note, int line, int column) {
  for (int c = column; c < kNoteColumns; ++c) NoteAt(note, line, c) = NoteAt(note, line, c + 1);
  NoteAt(note, line, kNoteColumns) = kNoteBlank;
}

void BlankLine(NoteBuffer& note, int line) {
  for (int c = 1; c <= kNoteColumns; ++c) NoteAt(note, line, c) = kNoteBlank;
}

}  // namespace lector
