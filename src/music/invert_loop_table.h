// How fast the invert-loop effect counts, for each of its speeds 0..15.
#pragma once

#include <array>
#include <cstdint>

namespace lector::music {

constexpr std::array<std::uint8_t, 16> kInvertLoopTable{0,  5,  6,  7,  8,  10, 11, 13,
                                                        16, 19, 22, 26, 32, 43, 64, 128};

}  // namespace lector::music
