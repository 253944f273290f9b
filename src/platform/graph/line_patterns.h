// The 16-bit patterns of the predefined line styles SolidLn..DashedLn; bit 15 is the first pixel.
#pragma once

#include <array>
#include <cstdint>

namespace lector::graph {

constexpr std::array<std::uint16_t, 4> kLinePatterns = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};

}  // namespace lector::graph
