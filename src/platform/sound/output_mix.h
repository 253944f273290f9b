// The output sample's mix, kept from one sample to the next: most samples of a program's timer
// routine find the same devices written with the same levels as the sample before, and take the
// mix already made.
//
// Model: each device that feeds the mix records, when it is written, the number of the sample
// being gathered. The kept mix still holds when no level changed since it was made and the
// devices written for this sample are the ones written for the previous sample: none was written
// that was not written then (a device notes that when it is written), and as many were written
// (a count). Anything else that changes what sounds (the speaker's gate and timer, a Sound
// Blaster's speaker, the devices themselves) marks the mix stale.
#pragma once

#include <cstdint>

namespace lector::sound {

// A plain pair, so that blocks of them copy as bytes.
struct Frame {
  std::uint8_t left, right;  // unsigned 8-bit levels, 128 = silence
  bool operator==(const Frame&) const = default;
};

struct OutputMix {
  Frame frame{128, 128};     // the mix as last made
  bool stale = true;         // something that sounds changed since
  std::uint64_t sample = 2;  // the number of the sample being gathered
  int fed = 0;               // devices written for this sample
  int fedBefore = 0;         // devices written for the previous one
};

// A device's record of the last sample it was written for.
struct FedMark {
  std::uint64_t sample = 0;
};

// A device was written for the sample being gathered; `changed`: its level is not what it was.
inline void Feed(OutputMix& mix, FedMark& mark, bool changed) {
  if (mark.sample != mix.sample) {
    if (mark.sample + 1 != mix.sample) mix.stale = true;
    mark.sample = mix.sample;
    ++mix.fed;
  }
  if (changed) mix.stale = true;
}

// Whether the device was written for the sample being gathered.
inline bool Fed(const OutputMix& mix, FedMark mark) {
  return mark.sample == mix.sample;
}

}  // namespace lector::sound
