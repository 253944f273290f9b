// The reader tools not built yet, printing and notes: the commands call them, and each call
// returns at once until they are built.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;

void PrintDialog(Reader& reader, std::int16_t page);
void NotesEditor(Reader& reader, int x, int y);
void DrawNotesMarker(Reader& reader, int x, int y);

}  // namespace lector
