// The pointer's state for the whole run: whether a mouse driver is there, the last polled buttons
// and position, where the pointer was last drawn, whether it is shown, and the pixels under it.
#pragma once

#include <cstdint>
#include <vector>

namespace lector {

// The shown flag: after a driver reset it holds the driver's status, which is neither of these.
constexpr int kPointerHidden = 0;
constexpr int kPointerShown = 1;

struct PointerState {
  bool present = false;      // the driver reset at start-up found a driver
  int buttons = 0;           // bit 0 left, bit 1 right
  int x = 0, y = 0;          // the last polled position, clamped
  int lastX = 0, lastY = 0;  // where the pointer was last drawn
  int shown = kPointerHidden;
  // Drawing routines hidden inside another one's HidePointer; only the outermost ShowPointer
  // draws the pointer again, so that nothing drawn after an inner pair lands over it.
  int hideDepth = 0;
  std::vector<std::uint8_t> background;  // ImageSize(0, 0, 15, 15) bytes: the 9 × 10 block under it
};

}  // namespace lector
