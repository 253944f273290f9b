// The pointer calls of the wait loops and of the drawing routines.
#include "shell/pointer.h"

#include "shell/keyboard.h"
#include "shell/reader.h"

namespace lector {

// Polls the mouse for the wait loops and, on a reset, fits the driver to the current screen;
// without a mouse a poll yields an empty state and a reset does nothing.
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
  // The reset comes first so that the ranges and position set below hold.
  mouse::ResetMouse(mouse);
  mouse::SetMouseHorizontalRange(mouse, 0, reader.screen.maxX);
  mouse::SetMouseVerticalRange(mouse, 0, reader.screen.maxY);
  mouse::SetMousePosition(mouse, reader.screen.centreX, reader.screen.maxY);
}

}  // namespace lector
