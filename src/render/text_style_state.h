// The text style in force: `CurrentTextStyle`, one of the styles 0..15.
#pragma once

#include <cstdint>

namespace lector {

struct TextStyleState {
  std::int16_t currentTextStyle = 0;
};

}  // namespace lector
