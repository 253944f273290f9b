// The web page's audio: Web Audio pulls blocks of samples, and each pull advances the stand-in
// PC's audio clock by what it is about to play, as the window host's audio device does.
//
// Model: the machine's output frames (unsigned 8-bit stereo, at the rate the timer routine plays
// them) are resampled linearly to the audio context's rate as they come; a new rate starts anew
// (what the old one still held, a few milliseconds at most, is dropped). A pull that the machine
// cannot fill in 256 steps of 2 ms ends in silence.
#pragma once

#include <cstdint>
#include <deque>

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
  void Take(const sound::Frame* frames, std::size_t count, int rate);
  int Available() const;

  Machine* machine_ = nullptr;
  int outputRate_ = 0;
  int rate_ = 0;  // the rate of the frames queued
  std::deque<float> left_, right_;
  double position_ = 0;  // between the first two queued frames
  std::uint64_t soundingFrames_ = 0;
};

}  // namespace lector::host
