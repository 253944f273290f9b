// The reader tools that the commands call: search, printing, notes, the bookmark, the index and
// style lists. Their dialogs come with the tools' issue; until then each call returns at once,
// except SetBookmark, which records the page, and ResumeQuestion, which declines to resume.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;

void PrintDialog(Reader& reader, std::int16_t page);
void NotesEditor(Reader& reader, int x, int y);
void DrawNotesMarker(Reader& reader, int x, int y);
void SetBookmark(Reader& reader, std::int16_t page);
// The page to start reading at: the bookmark when the reader accepts, else −1.
std::int16_t ResumeQuestion(Reader& reader);
void ShowIndexList(Reader& reader, std::int16_t first, std::int16_t last);
void ShowStyleList(Reader& reader);

}  // namespace lector
