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

// Moves the voice one output sample on and returns its sample byte; 0 while it is silent, which
// adds nothing to the mix.
template <bool kBig>
inline int NextSample(ModulePlayer& p, Voice& v) {
  if (v.block == 0) return 0;
  if (v.position > v.end) {
    // A sample without a loop falls silent until its next note.
    if (v.loopEnd == 0) {
      v.block = 0;
      return 0;
    }
    v.position = v.loopStart;
    v.end = v.loopEnd;
  }
  const unsigned fraction = v.fraction + (v.step & 0xFFu);
  v.fraction = static_cast<std::uint8_t>(fraction);
  v.position = static_cast<std::uint16_t>(v.position + (v.step >> 8) + (fraction >> 8));
  const std::int8_t* data = p.module.sampleBlocks[v.block].data();
  if constexpr (kBig) {
    return data[std::size_t{v.position} * 2 + (v.fraction >> 7)];
  } else {
    return data[v.position];
  }
}

// One voice's part of a mono sum, and of a stereo side.
template <bool kBig>
inline int MonoPart(ModulePlayer& p, Voice& v) {
  return (NextSample<kBig>(p, v) * v.multiplier) >> 8;
}
template <bool kBig>
inline int StereoPart(ModulePlayer& p, Voice& v) {
  return (2 * NextSample<kBig>(p, v) * v.multiplier) >> 8;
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
