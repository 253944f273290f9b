// The palette registers a mode switch loads: colours 0..15 of the 16-colour modes, as EGA rgbRGB
// values (and on VGA the numbers of the DAC registers that show them).
#pragma once

#include <array>
#include <cstdint>

namespace lector::graph {

constexpr std::array<std::uint8_t, 16> kDefaultRegisters = {0,  1,  2,  3,  4,  5,  20, 7,
                                                            56, 57, 58, 59, 60, 61, 62, 63};

}  // namespace lector::graph
