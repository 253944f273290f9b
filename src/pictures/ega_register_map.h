// The palette register that shows each colour number in the standard EGA order; on VGA the same
// number is the DAC register behind the colour.
#pragma once

#include <array>
#include <cstdint>

namespace lector {

constexpr std::array<std::uint8_t, 16> kEgaRegisterMap{0,  1,  2,  3,  4,  5,  20, 7,
                                                       56, 57, 58, 59, 60, 61, 62, 63};

}  // namespace lector
