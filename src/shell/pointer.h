// The reader's own mouse pointer: one of 23 small shapes drawn on the graphics screen over a
// saved 9 × 10 background, with its hot spot at the bottom centre. The mouse driver is only read
// for position and buttons; its own cursor is never shown.
#pragma once

#include "platform/mouse/mouse.h"

namespace lector {

struct Reader;

// One poll of a wait loop: ends the run when the host asked for it, then reads the mouse and
// moves the pointer there (without a mouse, only passes the idle point).
mouse::MouseState PollMouse(Reader& reader);

void HidePointer(Reader& reader);
void ShowPointer(Reader& reader);
// Puts the pointer at (centreX, maxY) and resets the driver and its ranges.
void ResetPointer(Reader& reader);

}  // namespace lector
