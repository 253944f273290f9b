// The bits of the notes index.
#include "tools/notes_index.h"

namespace lector {

namespace {

// Keeps one bit for each page, the highest bit of a byte belonging to its lowest page: page 10 is
// in byte 1 under the mask 0x80 >> 2 = 0x20. Byte checks nothing, so HasNote and MarkNote test the
// range before touching the array.
std::uint8_t Mask(int page) {
  return static_cast<std::uint8_t>(0x80 >> (page % 8));
}

std::uint8_t& Byte(NotesIndex& index, int page) {
  return index.bits[static_cast<std::size_t>(page / 8)];
}

}  // namespace

bool NotePageInRange(int page) {
  return page >= 0 && page < kNotesIndexPages;
}

bool HasNote(const NotesIndex& index, int page) {
  return NotePageInRange(page) && (index.bits[static_cast<std::size_t>(page / 8)] & Mask(page));
}

void MarkNote(NotesIndex& index, int page, bool hasNote) {
  if (!NotePageInRange(page)) return;
  if (hasNote)
    Byte(index, page) = static_cast<std::uint8_t>(Byte(index, page) | Mask(page));
  else
    Byte(index, page) = static_cast<std::uint8_t>(Byte(index, page) & ~Mask(page));
}

}  // namespace lector
