// The state behind the page screen: the colour set of the page shown, the machine's measured
// speed, whether the screen was prepared, and the calls by which the pointer and toolbar code learn
// that the screen mode was set anew.
#pragma once

#include <cstdint>
#include <functional>

namespace lector {

struct Reader;

struct PageScreenState {
  std::uint16_t colourSet = 0;            // 0..3: the section's `scheme`, given by SelectColourSet
  std::uint16_t clockPollsPerSecond = 0;  // clock reads in one second, measured at the title
  bool screenPrepared = false;            // BeginPageScreen has set the mode since it was cleared
  bool plainClearRequested = false;       // the next ClearPageArea uses one Bar

  // Installed by the toolbar and pointer code; BeginPageScreen calls them after a mode switch.
  // Without a mouse, resetPointer does nothing.
  std::function<void(Reader&)> markToolbarForRedraw;
  std::function<void(Reader&)> resetPointer;
};

}  // namespace lector
