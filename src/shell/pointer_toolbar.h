// The mouse pointer and the toolbar strip as the main loop uses them. The pointer's drawing and
// the toolbar's buttons come with their issue; until then the pointer is never drawn, the
// toolbar strip shows no buttons and a click on it hits none.
#pragma once

#include "platform/mouse/mouse.h"

namespace lector {

struct Reader;

// One poll of a wait loop: ends the run when the host asked for it, then reads the mouse (or,
// without a mouse, passes the idle point).
mouse::MouseState PollMouse(Reader& reader);

void HidePointer(Reader& reader);
void ShowPointer(Reader& reader);
// Puts the pointer at (centreX, maxY) and resets the driver's ranges.
void ResetPointer(Reader& reader);
// The toolbar will be drawn anew by the next page.
void MarkToolbarNotDrawn(Reader& reader);
void DrawToolbar(Reader& reader, bool collapsed);
// The command of the toolbar button under (x, y); 255 for none.
int ToolbarCommandAt(Reader& reader, int x, int y);
// The list entry under (x, y) in a menu mode, stored in `LinkTableNext`; false for none.
bool ListEntryAt(Reader& reader, int x, int y);

}  // namespace lector
