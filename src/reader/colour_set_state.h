// The four VGA colour sets: slot 0 the text colour (DAC register 56, colour 8), slot 1 the page
// colour (DAC register 7, colour 7), each three levels 0..63.
#pragma once

#include <array>
#include <cstdint>

namespace lector {

struct VgaColourSets {
  // Indexed [set][slot], as R, G and B tables.
  std::array<std::array<std::uint16_t, 2>, 4> red{{{0, 45}, {0, 60}, {0, 44}, {0, 34}}};
  std::array<std::array<std::uint16_t, 2>, 4> green{{{0, 45}, {0, 49}, {0, 52}, {0, 51}}};
  std::array<std::array<std::uint16_t, 2>, 4> blue{{{0, 45}, {0, 44}, {0, 44}, {25, 52}}};
};

// The highest level of a colour: the DAC takes six bits.
constexpr std::uint16_t kMaxLevel = 63;

// The DAC register that shows each slot.
constexpr std::array<std::uint8_t, 2> kColourSetRegisters{56, 7};

}  // namespace lector
