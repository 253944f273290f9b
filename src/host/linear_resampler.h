// Stereo frames of one rate turned into frames of another by linear interpolation, as they
// come: the web page's audio takes the machine's output so (web/audio_feed.h).
//
// Model: frames are queued at their rate; each frame pulled lies between the two oldest queued
// frames, at a position that advances by inRate / outRate per frame pulled. Frames of a new rate
// start anew: what the old rate still held is dropped. Pulling more than the queue holds gives
// silence for the rest.
#pragma once

#include <cstdint>
#include <deque>
#include <span>

#include "platform/sound/output_mix.h"

namespace lector::host {

class LinearResampler {
 public:
  explicit LinearResampler(int outRate) : outRate_(outRate) {}

  void Put(std::span<const sound::Frame> frames, int rate);
  // The frames a pull can take now.
  int Available() const;
  // Writes frames × 2 levels from −1 to 1, left and right interleaved; returns how many of the
  // frames were not silent.
  int Pull(float* out, int frames);

 private:
  int outRate_;
  int rate_ = 0;
  std::deque<float> left_, right_;
  double position_ = 0;  // between the two oldest queued frames
};

}  // namespace lector::host
