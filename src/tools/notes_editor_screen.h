// The notes editor's window: the frame with the note's 16 lines, the key line and the free-space
// line under it, a line drawn again after an edit, and the cursor stroke.
#pragma once

#include <cstdint>

#include "tools/note_buffer.h"

namespace lector {

struct Reader;

struct NotesLayout {
  int rightX = 0, topY = 0;
  int textLeft = 0;    // x0: the left of column 1
  int textTop = 0;     // T: line l has its top at l·h + T − h and its cursor at l·h + T
  int lineHeight = 0;  // h
  int textStyle = 0;   // 11, or 0 on screens of 200 lines
};

NotesLayout MakeNotesLayout(const Reader& reader, int rightX, int topY);

void DrawNotesWindow(Reader& reader, const NotesLayout& layout, const NoteBuffer& note,
                     std::int32_t freeSpace);
// Clears the line from the column on and draws its text again.
void DrawNoteLine(Reader& reader, const NotesLayout& layout, const NoteBuffer& note, int line,
                  int fromColumn);
// Draws or takes away (exclusive or) the cursor stroke under the cell of the column.
void ToggleNoteCursor(Reader& reader, const NotesLayout& layout, int line, int column);

}  // namespace lector
