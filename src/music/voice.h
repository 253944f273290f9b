// What the mixer plays on one channel: the sample block, where it is in it, how fast it moves
// and how loud it is. Written by the music tick, read by the sample handler.
#pragma once

#include <cstdint>

namespace lector::music {

struct Voice {
  std::uint8_t block = 0;          // sample number of the block played; 0 = silent
  std::uint16_t position = 0;      // bytes, or 2-byte units in big-sample mode
  std::uint16_t end = 0;           // last position before the loop takes over
  std::uint16_t step = 0;          // advance per output sample, 8.8 fixed point
  std::int8_t multiplier = 0;      // channel volume × master volume div 256, 0..63
  std::uint8_t channelVolume = 0;  // 0..64
  std::uint16_t loopStart = 0;
  std::uint16_t loopEnd = 0;      // 0 = no loop
  std::uint8_t sampleNumber = 0;  // with bit 7 set
  std::uint8_t fraction = 0;
};

}  // namespace lector::music
