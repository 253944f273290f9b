// The web page's audio: Web Audio pulls blocks of samples, and each pull advances the stand-in
// PC's audio clock by what it is about to play, as the window host's audio device does; the
// machine's output frames reach the audio context's rate through a linear resampler. A pull the
// machine cannot fill in 256 steps of 2 ms ends in silence.
#pragma once

#include <cstdint>
#include <optional>

#include "host/linear_resampler.h"
#include "platform/machine.h"

namespace lector::host {

class AudioFeed {
 public:
  AudioFeed() = default;
  ~AudioFeed();
  AudioFeed(const AudioFeed&) = delete;
  AudioFeed& operator=(const AudioFeed&) = delete;

  // From now on the machine's output comes here and the pulls drive its timer interrupt.
  void Open(Machine& m, int outputRate);
  bool open() const { return machine_ != nullptr; }
  // Fills `frames` stereo frames, left and right interleaved, from −1 to 1.
  void Fill(float* out, int frames);
  // The frames handed out that were not silent, for the page to show that sound plays.
  std::uint64_t soundingFrames() const { return soundingFrames_; }

 private:
  Machine* machine_ = nullptr;
  std::optional<LinearResampler> resampler_;
  std::uint64_t soundingFrames_ = 0;
};

}  // namespace lector::host
