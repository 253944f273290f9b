// Printing and notes before they are built: the calls return at once.
#include "tools/reader_tools.h"

namespace lector {

void PrintDialog(Reader&, std::int16_t) {}
void NotesEditor(Reader&, int, int) {}
void DrawNotesMarker(Reader&, int, int) {}

}  // namespace lector
