// The mark of a page that has a note: a small white box with a pencil and the text "F5".
#pragma once

namespace lector {

struct Reader;

// Draws the mark with its top-left corner at (x, y).
void DrawNotesMarker(Reader& reader, int x, int y);

}  // namespace lector
