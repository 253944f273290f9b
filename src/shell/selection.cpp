// The selection calls of the main loop before the selection lists are built.
#include "shell/selection.h"

namespace lector {

void SelectNextEntry(Reader&) {}
void SelectPreviousEntry(Reader&) {}
void ActivateEntry(Reader&, std::int16_t&) {}
void MoveInGrid(Reader&, int) {}
bool OpenEntryPopup(Reader&, std::int16_t&) {
  return false;
}

}  // namespace lector
