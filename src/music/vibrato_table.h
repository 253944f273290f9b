// The half sine wave of vibrato and tremolo: 32 steps from 0 up to 255 and back.
#pragma once

#include <array>
#include <cstdint>

namespace lector::music {

constexpr std::array<std::uint8_t, 32> kVibratoTable{
    0,   24,  49,  74,  97,  120, 141, 161, 180, 197, 212, 224, 235, 244, 250, 253,
    255, 253, 250, 244, 235, 224, 212, 197, 180, 161, 141, 120, 97,  74,  49,  24};

}  // namespace lector::music
