// Reading and marking the notes index's bits.
#pragma once

#include "reader/notes_index_state.h"

namespace lector {

bool NotePageInRange(int page);
bool HasNote(const NotesIndex& index, int page);
// Sets or clears the page's bit; pages outside the range are left alone.
void MarkNote(NotesIndex& index, int page, bool hasNote);

}  // namespace lector
