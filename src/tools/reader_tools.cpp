// The reader tools as they stand before their issue: the dialogs return at once.
#include "tools/reader_tools.h"

#include "shell/reader.h"

namespace lector {

void FindText(Reader&, bool) {}
void PrintDialog(Reader&, std::int16_t) {}
void NotesEditor(Reader&, int, int) {}
void DrawNotesMarker(Reader&, int, int) {}

}  // namespace lector
