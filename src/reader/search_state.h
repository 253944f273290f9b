// The state of text search that other subsystems touch: the marked hit and the last text sought.
#pragma once

#include <cstdint>
#include <string>

namespace lector {

struct SearchState {
  std::uint16_t searchHitOffset = 0;        // in the chapter buffer; 0: no hit
  std::uint16_t searchHighlightLength = 0;  // 0: no hit is marked
  std::string lastSearchText;               // code page 437
};

}  // namespace lector
