// The reader tools that the commands call: search, printing, notes, the bookmark, the index and
// style lists. Their dialogs come with the tools' issue; until then each call returns at once,
// except SetBookmark, which records the page, and ResumeQuestion, which declines to resume.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;

void FindText(Reader& reader, bool again);
void PrintDialog(Reader& reader, std::int16_t page);
void NotesEditor(Reader& reader, int x, int y);
void DrawNotesMarker(Reader& reader, int x, int y);

}  // namespace lector
