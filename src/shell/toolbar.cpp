// The toolbar's drawn state and the commands of its boxes.
#include "shell/toolbar.h"

#include "shell/reader.h"

namespace lector {

void MarkToolbarNotDrawn(Reader& reader) {
  reader.shell.toolbarDrawn = false;
}

void DrawToolbar(Reader& reader, int state) {
  reader.shell.toolbarExpanded = state == kToolbarExpanded;
  reader.shell.toolbarDrawn = true;
}

bool ToolbarExpanded(const Reader& reader) {
  return reader.shell.toolbarExpanded;
}

int ToolbarCommand(const Reader&, int, int) {
  return kNoToolbarCommand;
}

}  // namespace lector
