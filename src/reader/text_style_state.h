// The state of the text styles: `CurrentTextStyle`, `AccentColour` (the shadow and accent
// colour), the default user character size of the stroked fonts, and the text boxes' anchor
// pair `AnchorX`/`AnchorY`, which `FitTextInBox` also reads as a size.
#pragma once

#include <cstdint>

namespace lector {

struct UserCharSize {
  int multX = 1, divX = 1, multY = 1, divY = 1;
};

struct TextStyleState {
  std::int16_t currentTextStyle = 0;
  std::int16_t accentColour = 16;
  UserCharSize defaultUserSize;  // set by SetDefaultTextMetrics
  std::int16_t anchorX = 0, anchorY = 0;
};

}  // namespace lector
