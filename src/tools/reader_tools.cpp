// The reader tools as they stand before their issue: the dialogs return at once.
#include "tools/reader_tools.h"

#include "shell/reader.h"

namespace lector {

void PrintDialog(Reader&, std::int16_t) {}
void NotesEditor(Reader&, int, int) {}
void DrawNotesMarker(Reader&, int, int) {}
void SetBookmark(Reader& reader, std::int16_t page) {
  reader.state.bookmarkPage = page;
}
std::int16_t ResumeQuestion(Reader&) {
  return -1;
}
void ShowIndexList(Reader&, std::int16_t, std::int16_t) {}
void ShowStyleList(Reader&) {}

}  // namespace lector
