// The latch that lets the program see every click once.
#include "host/click_latch.h"

namespace lector::host {

// Around each pump run BeginPump, then the button calls, then EndPump: a release held back in one
// pump is marked shown when an input pump ends and reaches mouse.buttons when the next input pump
// begins.
void BeginPump(ClickLatch& latch, mouse::Mouse& mouse, IdleKind kind) {
  latch.pressedThisPump = 0;
  if (kind != IdleKind::input || !latch.shown) return;
  mouse.buttons &= ~latch.heldRelease;
  latch.heldRelease = 0;
  latch.shown = false;
}

void PressButton(ClickLatch& latch, mouse::Mouse& mouse, int bit) {
  mouse.buttons |= bit;
  latch.pressedThisPump |= bit;
  // A new press cancels the held release, or BeginPump would lift a button that is down again.
  latch.heldRelease &= ~bit;
}

void ReleaseButton(ClickLatch& latch, mouse::Mouse& mouse, int bit) {
  if ((latch.pressedThisPump & bit) != 0)
    latch.heldRelease |= bit;
  else
    mouse.buttons &= ~bit;
}

void EndPump(ClickLatch& latch, IdleKind kind) {
  if (kind == IdleKind::input && latch.heldRelease != 0) latch.shown = true;
}

void ReleaseAll(ClickLatch& latch, mouse::Mouse& mouse) {
  mouse.buttons = 0;
  latch = {};
}

}  // namespace lector::host
