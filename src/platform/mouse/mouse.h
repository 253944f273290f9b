// The mouse driver of the stand-in PC: functions 0 (reset and status), 3 (position and buttons),
// 4 (set position), 7 and 8 (ranges), in screen pixels.
//
// Model: the host moves the pointer (`x`, `y`) and `buttons` at idle points; the driver clamps the
// position to its ranges when the program reads it. Reading the state is a poll, as a key check
// is, and no idle point: a loop that waits for a button passes the idle point itself. Setting the position raises `moveRequested`, which
// asks the window host to move its pointer there. Without a driver (`installed` false) reset
// reports status 0 and the other functions do nothing.
#pragma once

#include <cstdint>

namespace lector {
struct Machine;
}

namespace lector::mouse {

struct Mouse {
  bool installed = true;
  int x = 0, y = 0;  // the driver's position
  int buttons = 0;   // bit 0 left, bit 1 right
  int minX = 0, maxX = 639, minY = 0, maxY = 199;
  bool moveRequested = false;  // the program set the position; the host moves its pointer
};

struct ResetResult {
  int status = 0;  // −1 with a driver, 0 without
  int buttons = 0;
};

struct MouseState {
  int buttons = 0;
  int x = 0, y = 0;
};

ResetResult ResetMouse(Mouse& mouse);                          // function 0
MouseState GetMouseState(Machine& m);                          // function 3
void SetMousePosition(Mouse& mouse, int x, int y);             // function 4
void SetMouseHorizontalRange(Mouse& mouse, int min, int max);  // function 7
void SetMouseVerticalRange(Mouse& mouse, int min, int max);    // function 8

}  // namespace lector::mouse
