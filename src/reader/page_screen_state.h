// The state behind the page screen: the colour set of the page shown, the machine's measured
// speed and whether the screen was prepared.
#pragma once

#include <cstdint>

namespace lector {

struct PageScreenState {
  std::uint16_t colourSet = 0;            // 0..3: the section's `scheme`, given by SelectColourSet
  std::uint16_t clockPollsPerSecond = 0;  // clock reads in one second, measured at the title
  bool screenPrepared = false;            // BeginPageScreen has set the mode since it was cleared
  bool plainClearRequested = false;       // the next ClearPageArea uses one Bar
};

}  // namespace lector
