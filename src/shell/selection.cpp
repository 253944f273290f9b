// The selection calls of the main loop.
#include "shell/selection.h"

namespace lector {

void SelectNext(Reader&) {}
void SelectPrevious(Reader&) {}
void GridMove(Reader&, int) {}
void SelectEntryUnderPointer(Reader&) {}
void ActivateEntry(Reader&, int, std::int16_t&) {}
void PopupMenu(Reader&, int) {}
bool HitEntry(Reader&, bool, int, int) {
  return false;
}

}  // namespace lector
