// `NotesIndex`: one bit per page that has a note; page p is bit 128 shr (p mod 8) of byte p div 8,
// so pages 0..1023 can be marked. Pages outside that range never have a note.
#pragma once

#include <array>
#include <cstdint>

namespace lector {

constexpr int kNotesIndexPages = 1024;

struct NotesIndex {
  std::array<std::uint8_t, kNotesIndexPages / 8> bits{};
};

bool NotePageInRange(int page);
bool HasNote(const NotesIndex& index, int page);
// Sets or clears the page's bit; pages outside the range are left alone.
void MarkNote(NotesIndex& index, int page, bool hasNote);

}  // namespace lector
