// Stepping through pages, the quarters of the enlarged view and the menu entries with Up and
// Down. Each returns whether the page must be drawn again.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;

// The menu modes whose selection Up, Down, Enter and a click act on: 1..7 and 9..20.
constexpr bool SelectionMode(int menuMode) {
  return (menuMode >= 1 && menuMode <= 7) || (menuMode >= 9 && menuMode <= 20);
}

// The enlarged view starts again at the first quarter (left column, line 1).
void ResetQuarter(Reader& reader);
bool StepUp(Reader& reader, std::int16_t& page);
bool StepDown(Reader& reader, std::int16_t& page);
// Right and Left (and Shift-Tab): the selection in menu modes 1 and 8, else the columns of the
// enlarged view.
bool StepRight(Reader& reader, std::int16_t& page);
bool StepLeft(Reader& reader, std::int16_t& page);

}  // namespace lector
