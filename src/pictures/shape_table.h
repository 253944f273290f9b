// The shapes of DrawShape on a 5 × 5 grid: each entry is a point count n and n (x, y) pairs;
// shape k is the entry reached by skipping k entries. Shapes 0..5 are empty, 6..9 are the arrows
// right, left, down and up, 10 is a unit square.
#pragma once

#include <array>
#include <cstdint>

namespace lector {

// clang-format off
constexpr std::array<std::uint8_t, 85> kShapeTable{
    0, 0, 0, 0, 0, 0,
    8, 2, 0, 4, 2, 2, 4, 2, 3, 0, 3, 0, 1, 2, 1, 2, 0,
    8, 2, 0, 0, 2, 2, 4, 2, 3, 4, 3, 4, 1, 2, 1, 2, 0,
    8, 1, 0, 3, 0, 3, 2, 4, 2, 2, 4, 0, 2, 1, 2, 1, 0,
    8, 1, 4, 3, 4, 3, 2, 4, 2, 2, 0, 0, 2, 1, 2, 1, 4,
    5, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0,
};
// clang-format on

}  // namespace lector
