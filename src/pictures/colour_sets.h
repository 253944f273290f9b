// Picking the page's VGA colour set and showing it.
#pragma once

#include <cstdint>

#include "reader/colour_set_state.h"

namespace lector {

struct Reader;

// The page's section names its colour set with its `scheme` word; a word beyond the four sets
// (a damaged book) selects set 0.
void SelectColourSet(Reader& reader, std::uint16_t scheme);

// Shows the current set: both slots into their DAC registers.
void ApplyColourSet(Reader& reader);

}  // namespace lector
