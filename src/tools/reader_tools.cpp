// The notes before they are built: the calls return at once.
#include "tools/reader_tools.h"

namespace lector {

void NotesEditor(Reader&, int, int) {}
void DrawNotesMarker(Reader&, int, int) {}

}  // namespace lector
