// The editing rules of the notes editor on its `NoteBuffer`: the cursor and what each key does
// to the note. Drawing is the caller's: a key's result says which line to draw again, and from
// which column on the line changed.
#pragma once

#include <cstdint>

#include "tools/note_buffer.h"

namespace lector {

struct NoteEditor {
  NoteBuffer note;
  int line = 1, column = 1;
  bool modified = false;
};

// How a key leaves the editor.
enum class NoteExit { none, save, erase, close };  // F5, Shift-F5, Esc

struct NoteKeyResult {
  NoteExit exit = NoteExit::none;
  int redrawLine = 0;    // 0: no line changed
  int redrawColumn = 1;  // the first column of the line that changed
};

// The cursor at the opening: after the last line that holds text, or at line 1, column 1.
void StartCursor(NoteEditor& editor);

// Applies one key: key is the first byte read, scan the second byte of an extended key (key 0).
NoteKeyResult ApplyNoteKey(NoteEditor& editor, std::uint8_t key, std::uint8_t scan);

}  // namespace lector
