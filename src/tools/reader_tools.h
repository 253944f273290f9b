// The reader tools not built yet, the notes: the commands call them, and each call
// returns at once until they are built.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;

void NotesEditor(Reader& reader, int x, int y);
void DrawNotesMarker(Reader& reader, int x, int y);

}  // namespace lector
