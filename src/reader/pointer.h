// The reader's own mouse pointer: one of 23 small shapes drawn on the graphics screen over a
// saved 9 × 10 background, with its hot spot at the bottom centre. The mouse driver is only read
// for position and buttons; its own cursor is never shown. Without a driver nothing is drawn and
// every call here does nothing but pass the idle point where a wait loop polls.
#pragma once

#include "platform/mouse/mouse.h"

namespace lector {

struct Reader;

// Start-up: resets the driver, and when it reports one, marks the mouse present and takes the
// buffer for the pixels under the pointer; then ResetPointer.
void StartPointer(Reader& reader);

// One poll of a wait loop: the wait pass (where input arrives, and where the run ends when the
// host asked for it), then `ReadMouse`.
mouse::MouseState PollMouse(Reader& reader);
// Reads the buttons and the position (driver function 3) and moves the pointer there; without a
// mouse, reports no buttons. A look, as a key check is, and no wait.
mouse::MouseState ReadMouse(Reader& reader);
// Waits until no button is down (or, when `aKeyEnds`, a key is waiting), so that a button still
// held from a click is let go; with the buttons already up it returns at once and is no wait.
void WaitForButtonsUp(Reader& reader, bool aKeyEnds = true);

// Keeps the position 8 pixels from the left and right edges and 10 from the top.
void ClampPointer(Reader& reader);
// Clamps, and moves the shown pointer when the position differs from where it was drawn.
void UpdatePointer(Reader& reader);

// Every routine that draws brackets its drawing with these. HidePointer puts the pixels under a
// shown pointer back; ShowPointer draws it afresh at the driver's position. Pairs nest: inside an
// outer pair an inner one leaves the pointer hidden, so that what the outer routine draws later
// never lands over it.
void HidePointer(Reader& reader);
void ShowPointer(Reader& reader);
// Ends a HidePointer without drawing the pointer: for a routine that found it hidden and leaves
// it so. The next ShowPointer outside every pair draws it.
void LeavePointerHidden(Reader& reader);
bool PointerShown(const Reader& reader);

// Puts the pointer at (centreX, maxY) and resets the driver, its ranges and its position. The
// screen was set anew, so the pointer is not drawn, and ShowPointer does nothing until the next
// HidePointer; the next page drawing makes that pair.
void ResetPointer(Reader& reader);

}  // namespace lector
