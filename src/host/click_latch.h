// Short clicks in a real-time host. A click can be shorter than the program's poll: its press and
// release then arrive in one pump of the window's events, and the program, which looks at the
// buttons only between input waits, would never see the button down. The latch holds such a
// release back until the program has passed an input wait with the button down, so that every
// click is seen once, however short.
#pragma once

#include "platform/host_port.h"
#include "platform/mouse/mouse.h"

namespace lector::host {

struct ClickLatch {
  int pressedThisPump = 0;  // buttons pressed since the pump began
  int heldRelease = 0;      // buttons let go in the pump that pressed them, still shown down
  bool shown = false;       // the held buttons have been down through an input wait
};

// Before the pump of an idle point: at an input wait, gives back the releases held since an
// earlier input wait showed their buttons down.
void BeginPump(ClickLatch& latch, mouse::Mouse& mouse, IdleKind kind);
void PressButton(ClickLatch& latch, mouse::Mouse& mouse, int bit);
void ReleaseButton(ClickLatch& latch, mouse::Mouse& mouse, int bit);
// After the pump: the program looks at the buttons after an input wait, so held buttons count as
// shown once one has passed.
void EndPump(ClickLatch& latch, IdleKind kind);
// Every button up at once (the window lost the focus).
void ReleaseAll(ClickLatch& latch, mouse::Mouse& mouse);

}  // namespace lector::host
