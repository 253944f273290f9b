// The PC speaker behind port 0x61: bit 0 gates timer channel 2, bit 1 lets its output reach the
// speaker; the other bits are kept as written.
//
// Model: with both bits set the speaker sounds channel 2. In mode 3 that is a square wave of
// 1193182 / divisor hertz. In mode 0 each load of the channel starts a pulse: the output is low
// for `count` timer clocks and then high, so over one period of channel 0 the speaker's level is
// the part of the period it spends high (the way a program plays samples on the speaker).
#pragma once

#include <cstdint>

namespace lector::sound {

struct Speaker {
  std::uint8_t port61 = 0;
};

constexpr std::uint8_t kSpeakerGate = 0x01;
constexpr std::uint8_t kSpeakerData = 0x02;

// Whether both bits let channel 2 reach the speaker.
inline bool SpeakerGateOpen(const Speaker& s) {
  return (s.port61 & (kSpeakerGate | kSpeakerData)) == (kSpeakerGate | kSpeakerData);
}

}  // namespace lector::sound
