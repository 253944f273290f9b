// The mouse driver of the stand-in PC: functions 0 (reset and status), 3 (position and buttons),
// 4 (set position), 7 and 8 (ranges), in screen pixels.
//
// Model: the host moves the pointer (`x`, `y`) and `buttons` at idle points; the driver clamps the
// position to its ranges when the program reads it. Without a driver (`installed` false) reset
// reports status 0 and the other functions do nothing.
#pragma once

#include <cstdint>

namespace lector::mouse {

struct Mouse {
  bool installed = true;
  int x = 0, y = 0;  // the driver's position
  int buttons = 0;   // bit 0 left, bit 1 right
  int minX = 0, maxX = 639, minY = 0, maxY = 199;
};

}  // namespace lector::mouse
