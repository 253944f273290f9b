// The VGA DAC values of the standard page palette: the base colours, the page entries (brown,
// the page colour 7 and DAC register 8, a dark grey that no colour number shows through the
// standard palette registers) and the bright colours. DAC register 56, the text colour, belongs to
// the colour sets and is not here.
#pragma once

#include <array>
#include <cstdint>

namespace lector {

struct DacEntry {
  std::uint8_t reg;
  std::uint8_t red, green, blue;
};

constexpr std::array<DacEntry, 6> kStandardBaseEntries{{
    {0, 0, 0, 0},
    {1, 0, 0, 45},
    {2, 0, 42, 0},
    {3, 0, 41, 41},
    {4, 50, 0, 0},
    {5, 42, 0, 42},
}};

constexpr std::array<DacEntry, 3> kStandardPageEntries{{
    {20, 45, 21, 0},
    {7, 45, 45, 45},
    {8, 21, 21, 21},
}};

constexpr std::array<DacEntry, 7> kStandardBrightEntries{{
    {57, 21, 21, 63},
    {58, 21, 63, 21},
    {59, 22, 63, 63},
    {60, 63, 11, 21},
    {61, 63, 21, 63},
    {62, 63, 63, 21},
    {63, 63, 63, 63},
}};

// After a page clear the palette comes back with a slightly darker blue and cyan.
constexpr std::array<DacEntry, 2> kPageRestoreEntries{{
    {1, 0, 0, 42},
    {59, 20, 60, 60},
}};

}  // namespace lector
