// The pointer and toolbar calls of the main loop before the pointer and toolbar are drawn.
#include "shell/pointer_toolbar.h"

#include "shell/keyboard.h"
#include "shell/reader.h"

namespace lector {

// Polls and resets the mouse for the main loop and keeps two flags on the toolbar: whether it
// counts as drawn and whether it is expanded. Without an installed mouse a poll makes one wait
// pass and returns an empty state.
mouse::MouseState PollMouse(Reader& reader) {
  Machine& m = reader.machine;
  if (!m.mouse.installed) {
    WaitPass(reader);
    return {};
  }
  if (m.endRequested) WaitPass(reader);
  return mouse::GetMouseState(m);
}

void HidePointer(Reader&) {}
void ShowPointer(Reader&) {}

void ResetPointer(Reader& reader) {
  mouse::Mouse& mouse = reader.machine.mouse;
  if (!mouse.installed) return;
  // The driver is reset first, so the limits and start position given next stay in force.
  mouse::ResetMouse(mouse);
  mouse::SetMouseHorizontalRange(mouse, 0, reader.screen.maxX);
  mouse::SetMouseVerticalRange(mouse, 0, reader.screen.maxY);
  mouse::SetMousePosition(mouse, reader.screen.centreX, reader.screen.maxY);
}

void MarkToolbarNotDrawn(Reader& reader) {
  reader.shell.toolbarDrawn = false;
}

void DrawToolbar(Reader& reader, bool collapsed) {
  reader.shell.toolbarExpanded = !collapsed;
  reader.shell.toolbarDrawn = true;
}

int ToolbarCommandAt(Reader&, int, int) {
  return 255;
}

bool ListEntryAt(Reader&, int, int) {
  return false;
}

}  // namespace lector
