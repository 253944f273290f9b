// The ten colour presets that a digit puts into the current VGA colour set: the text slot's R,
// G, B, then the page slot's R, G, B.
#pragma once

#include <array>
#include <cstdint>

namespace lector {

struct ColourPreset {
  std::uint8_t red0, green0, blue0;  // slot 0: the text colour
  std::uint8_t red1, green1, blue1;  // slot 1: the page colour
};

constexpr std::array<ColourPreset, 10> kColourPresets{{
    {0, 0, 0, 45, 45, 45},
    {10, 5, 5, 51, 48, 44},
    {0, 0, 20, 28, 48, 46},
    {0, 17, 0, 35, 50, 41},
    {0, 0, 34, 13, 49, 50},
    {50, 50, 50, 20, 22, 20},
    {38, 54, 38, 20, 26, 20},
    {14, 58, 58, 21, 29, 28},
    {31, 16, 12, 56, 53, 48},
    {5, 15, 30, 40, 50, 60},
}};

}  // namespace lector
