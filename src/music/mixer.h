// The mixer of the sample handler: one output sample from the four voices, mono or stereo, with
// positions counting bytes (normal) or 2-byte units (big-sample mode).
#pragma once

#include <array>
#include <cstdint>

#include "music/module_player.h"

namespace lector::music {

struct StereoSample {
  std::int8_t left = 0, right = 0;
};

namespace mixer_detail {

// Moves the voice one output sample on and returns its sample byte times its multiplier; 0 while
// it is silent, which adds nothing to the mix. The voice's fields are read into locals first and
// stored last: a store of a byte field may alias anything, so reads after it would load again.
template <bool kBig>
inline int ScaledSample(ModulePlayer& p, Voice& v) {
  const std::uint8_t block = v.block;
  if (block == 0) return 0;
  std::uint16_t position = v.position;
  if (position > v.end) {
    // A sample without a loop falls silent until its next note.
    if (v.loopEnd == 0) {
      v.block = 0;
      return 0;
    }
    position = v.loopStart;
    v.end = v.loopEnd;
  }
  const std::int8_t* data = p.module.sampleBlocks[block].data();
  // Position and fraction as one 16.8 fixed-point number, which the 8.8 step moves on.
  const std::uint32_t at = (std::uint32_t{position} << 8 | v.fraction) + v.step;
  position = static_cast<std::uint16_t>(at >> 8);
  const auto fraction = static_cast<std::uint8_t>(at);
  const int multiplier = v.multiplier;
  v.position = position;
  v.fraction = fraction;
  int sample = 0;
  if constexpr (kBig) {
    sample = data[std::size_t{position} * 2 + (fraction >> 7)];
  } else {
    sample = data[position];
  }
  return sample * multiplier;
}

// One voice's part of a mono sum, and of a stereo side.
template <bool kBig>
inline int MonoPart(ModulePlayer& p, Voice& v) {
  return ScaledSample<kBig>(p, v) >> 8;
}
template <bool kBig>
inline int StereoPart(ModulePlayer& p, Voice& v) {
  return (2 * ScaledSample<kBig>(p, v)) >> 8;
}

}  // namespace mixer_detail

// The parts add up modulo 256, as in an 8-bit sum; each voice moves on by itself, so the order in
// which they are taken does not matter.
template <bool kBig>
inline std::int8_t MixMono(ModulePlayer& p) {
  using mixer_detail::MonoPart;
  std::array<Voice, kChannels>& v = p.voices;
  const int sum = MonoPart<kBig>(p, v[0]) + MonoPart<kBig>(p, v[1]) + MonoPart<kBig>(p, v[2]) +
                  MonoPart<kBig>(p, v[3]);
  return static_cast<std::int8_t>(static_cast<std::uint8_t>(sum));
}

// Channels 0 and 3 go left, 1 and 2 right.
template <bool kBig>
inline StereoSample MixStereo(ModulePlayer& p) {
  using mixer_detail::StereoPart;
  std::array<Voice, kChannels>& v = p.voices;
  const int left = StereoPart<kBig>(p, v[0]) + StereoPart<kBig>(p, v[3]);
  const int right = StereoPart<kBig>(p, v[1]) + StereoPart<kBig>(p, v[2]);
  return {static_cast<std::int8_t>(static_cast<std::uint8_t>(left)),
          static_cast<std::int8_t>(static_cast<std::uint8_t>(right))};
}

}  // namespace lector::music
