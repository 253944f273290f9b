// Moving and activating the selection of a menu page or a list, the popup lists of a grid, and
// the hit test of the pointer over the page's entries.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;

void SelectNext(Reader& reader);
void SelectPrevious(Reader& reader);
// Tab, Right, Left and Shift-Tab in a grid; key is the command code (0x4D Right, 0x4B Left).
void GridMove(Reader& reader, int key);
// Moves the highlight to the entry the hit test left in `LinkTableNext`.
void SelectEntryUnderPointer(Reader& reader);
// Follows entry i: a page (pushing the history in the modes that keep it) or a text style.
void ActivateEntry(Reader& reader, int i, std::int16_t& page);
// Shows the popup list of grid entry i over the page and waits for a key or a click.
void PopupMenu(Reader& reader, int i);
// The entry under (x, y), left in `LinkTableNext`; true when the pointer is on it.
bool HitEntry(Reader& reader, bool grid, int x, int y);

}  // namespace lector
