// A Sound Blaster's DSP at its base port: reset at base + 6, read data at base + 0xA, write
// command or data at base + 0xC (bit 7 read there: 0 = ready to take a byte), read status at
// base + 0xE (bit 7: 1 = a byte waits at base + 0xA).
//
// Model: writing 1 then 0 to the reset port resets the DSP, which then offers 0xAA. Commands:
// 0xD1 speaker on, 0xD3 speaker off, 0x10 direct DAC output of the next byte, 0xE1 the DSP
// version (two bytes, 2.01). Other commands are taken and ignored. The DSP is always ready for a
// byte; its DAC level sounds only while the speaker is on.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/sound/output_mix.h"

namespace lector::sound {

struct SoundBlaster {
  std::uint16_t base = 0x220;
  bool inReset = false;
  bool speakerOn = false;
  bool dacByteNext = false;  // the next byte written is a direct DAC sample
  std::deque<std::uint8_t> readData;
  std::uint8_t level = 0x80;
  OutputMix* mix = nullptr;  // the output it feeds, set when it is mapped
  FedMark fed;               // the last output sample a sample was written for
};

}  // namespace lector::sound
