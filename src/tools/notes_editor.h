// NotesEditor: the window of a page's note, 16 lines of 64 characters over the page.
// F5 saves the note and closes the window, Shift-F5 deletes the note, Esc closes without saving.
// The caller draws the page again afterwards.
#pragma once

namespace lector {

struct Reader;

// The note of the page; the window's right edge is at rightX + 44 and its top at topY.
void NotesEditor(Reader& reader, int page, int rightX, int topY);

}  // namespace lector
