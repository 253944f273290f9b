// Cell addressing of the text screen memory, shared by the console's clearing and writing.
#pragma once

#include "platform/console/console.h"

namespace lector::console {

// Byte offset of the character of cell (x, y), 0-based; its attribute follows it.
inline std::size_t CellOffset(const Console& c, int x, int y) {
  return static_cast<std::size_t>((y * c.columns + x) * 2);
}

// Fills cells [x0, x1) of row y with blanks in the current attribute.
inline void BlankCells(Console& c, int y, int x0, int x1) {
  ++c.changes;
  for (int x = x0; x < x1; ++x) {
    const std::size_t at = CellOffset(c, x, y);
    c.memory[at] = ' ';
    c.memory[at + 1] = c.textAttr;
  }
}

}  // namespace lector::console
