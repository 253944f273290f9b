// The demo book's title music: a four-channel module in the tracker layout, composed here from
// synthesized samples and generated patterns that use most of the player's effects.
#pragma once

#include <cstdint>
#include <vector>

namespace lector::demo {

std::vector<std::uint8_t> ComposeDemoMusic();

// Sample data, 8-bit signed, by sample number 1..7, and how each loops (in words; a repeat
// length of 1 means no loop).
struct SynthSample {
  const char* name;
  std::vector<std::int8_t> data;  // an even number of bytes
  std::uint8_t volume;
  std::uint16_t repeatStart, repeatLength;
};
std::vector<SynthSample> SynthesizeSamples();

}  // namespace lector::demo
