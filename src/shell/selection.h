// Moving and activating the selection of a menu page or a list, and the popup lists of a grid.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;

// The grid of menu mode 8: two columns of 20 entries; entry 20 and entry 39 are partners for
// Right and Left.
constexpr int kGridColumnLength = 20;
constexpr int kGridPartner = 39;

// The highlight moves to the next entry (1 after the last) or the previous one (the last
// before 1).
void SelectNext(Reader& reader);
void SelectPrevious(Reader& reader);
// Tab, Right, Left and Shift-Tab in a grid; key is the Tab character or the scan code
// of Right, Left or Shift-Tab.
// A move onto an entry the page does not have leaves the highlight where it is.
void GridMove(Reader& reader, int key);
// Moves the highlight to the entry the hit test left in `LinkTableNext`.
void SelectEntryUnderPointer(Reader& reader);
// Follows entry i: a page (pushing the history in menu modes 7 and 9..19) or, for a target
// lastPage + 1 .. lastPage + 8, the text style of the book pages; other targets above lastPage
// and entries the page does not have do nothing.
void ActivateEntry(Reader& reader, int i, std::int16_t& page);
// Shows the popup list of grid entry i over the page and waits for a key or a click: the
// chapter messages of the i-th group after the loaded chapter's text. Nothing when the chapter
// has no such group.
void PopupMenu(Reader& reader, int i);
// Shows chapter messages first..last (counted after `messageCount`) in a box in the middle of
// the screen, waits for a key or a click, drops the keys and puts the screen back as it was.
void PopupList(Reader& reader, int first, int last);
}  // namespace lector
