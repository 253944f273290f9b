// The hit test of the pointer over the entries the page recorded in its link table.
#pragma once

namespace lector {

struct Reader;

// The entry under (x, y), left in `LinkTableNext`; true when the pointer is on it. grid: the
// entries form columns (menu mode 8), else rows.
bool HitEntry(Reader& reader, bool grid, int x, int y);

}  // namespace lector
