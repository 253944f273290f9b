// The output sample's mix, kept from one sample to the next: most samples of a program's timer
// routine find the same devices written with the same levels as the sample before, and take the
// mix already made.
//
// Model: each device that feeds the mix records, when it is written, the number of the sample
// being gathered. Which devices sound and to which side (the mix's terms) still holds when the
// devices written for this sample are the ones written for the previous sample: none was written
// that was not written then (a device notes that when it is written), and as many were written
// (a count); anything else that changes what sounds (the speaker's gate and timer mode, a Sound
// Blaster's speaker, the devices themselves) marks the terms stale. With the terms holding, the
// kept mix still holds when no level changed since it was made; a new level sums the terms again.
#pragma once

#include <cstdint>

namespace lector::sound {

// A plain pair, so that blocks of them copy as bytes.
struct Frame {
  std::uint8_t left, right;  // unsigned 8-bit levels, 128 = silence
  bool operator==(const Frame&) const = default;
};

// A device's level in the mix: its distance from 128 goes to the sides whose weight is 1.
struct MixTerm {
  const std::uint8_t* level = nullptr;
  int left = 0, right = 0;
};

struct OutputMix {
  Frame frame{128, 128};     // the mix as last made
  bool stale = true;         // the terms no longer hold
  bool changed = false;      // a level changed since the mix was made
  std::uint64_t sample = 2;  // the number of the sample being gathered
  int fed = 0;               // devices written for this sample
  int fedBefore = 0;         // devices written for the previous one
  // The terms: the speaker's (while it may sound), then up to one for each side of each device.
  bool speaker = false;
  static constexpr int kMaxTerms = 8;
  MixTerm terms[kMaxTerms];
  int termCount = 0;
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
  mix.changed = mix.changed || changed;  // a store, not a branch on the level
}

// Whether the device was written for the sample being gathered.
inline bool Fed(const OutputMix& mix, FedMark mark) {
  return mark.sample == mix.sample;
}

}  // namespace lector::sound
