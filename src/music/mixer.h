// The mixer of the sample handler: one output sample from the four voices, mono or stereo, with
// positions counting bytes (normal) or 2-byte units (big-sample mode).
#pragma once

#include <cstdint>

#include "music/module_player.h"

namespace lector::music {

struct StereoSample {
  std::int8_t left = 0, right = 0;
};

namespace mixer_detail {

// Moves the voice one output sample on and returns its sample byte; false when it is silent.
template <bool kBig>
inline bool NextSampleByte(ModulePlayer& p, Voice& v, int& sample) {
  if (v.block == 0) return false;
  if (v.position > v.end) {
    // A sample without a loop falls silent until its next note.
    if (v.loopEnd == 0) {
      v.block = 0;
      return false;
    }
    v.position = v.loopStart;
    v.end = v.loopEnd;
  }
  const unsigned fraction = v.fraction + (v.step & 0xFFu);
  v.fraction = static_cast<std::uint8_t>(fraction);
  v.position = static_cast<std::uint16_t>(v.position + (v.step >> 8) + (fraction >> 8));
  const std::int8_t* data = p.module.sampleBlocks[v.block].data();
  if constexpr (kBig) {
    sample = data[std::size_t{v.position} * 2 + (v.fraction >> 7)];
  } else {
    sample = data[v.position];
  }
  return true;
}

}  // namespace mixer_detail

template <bool kBig>
inline std::int8_t MixMono(ModulePlayer& p) {
  std::uint8_t sum = 0;
  for (Voice& v : p.voices) {
    int sample = 0;
    if (mixer_detail::NextSampleByte<kBig>(p, v, sample)) {
      sum = static_cast<std::uint8_t>(sum + ((sample * v.multiplier) >> 8));
    }
  }
  return static_cast<std::int8_t>(sum);
}

// Channels 0 and 3 go left, 1 and 2 right.
template <bool kBig>
inline StereoSample MixStereo(ModulePlayer& p) {
  std::uint8_t left = 0, right = 0;
  for (std::size_t ch = 0; ch < kChannels; ++ch) {
    Voice& v = p.voices[ch];
    int sample = 0;
    if (!mixer_detail::NextSampleByte<kBig>(p, v, sample)) continue;
    const int part = (2 * sample * v.multiplier) >> 8;
    std::uint8_t& side = (ch == 0 || ch == 3) ? left : right;
    side = static_cast<std::uint8_t>(side + part);
  }
  return {static_cast<std::int8_t>(left), static_cast<std::int8_t>(right)};
}

}  // namespace lector::music
