// Moving and activating the selection of a menu page or a list. The selection's drawing and its
// popup menus come with their issue; until then the calls change nothing.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;

void SelectNextEntry(Reader& reader);
void SelectPreviousEntry(Reader& reader);
// Activates the selected entry: its target becomes the page (pushing the history in the modes
// that keep it).
void ActivateEntry(Reader& reader, std::int16_t& page);
void MoveInGrid(Reader& reader, int key);
// Opens the popup menu of the selected entry of a grid; true when it ended with Enter.
bool OpenEntryPopup(Reader& reader, std::int16_t& page);

}  // namespace lector
