// Holding the clip being said and mixing it into output samples.
#include "host/speech/speech_track.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lector::host {
namespace {

// 16-bit speech on the 8-bit output scale: a full-scale sample moves the level by 128.
constexpr double kEightBitScale = 1.0 / 256;

// Clamping follows rounding, so that a loud sum cannot wrap: level 128 with speech 32767 rounds to
// 256 and is held at 255.
std::uint8_t AddToLevel(std::uint8_t level, double speech) {
  const double mixed = std::round(level + speech * kEightBitScale);
  return static_cast<std::uint8_t>(std::clamp(mixed, 0.0, 255.0));
}

// The sum is made in double, which cannot overflow before the clamp: 30000 + 10000 gives 32767.
std::int16_t AddToSample(std::int16_t sample, double speech) {
  constexpr double lo = std::numeric_limits<std::int16_t>::min();
  constexpr double hi = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::clamp(std::round(sample + speech), lo, hi));
}

// A clip without a rate counts as 0 s long, which avoids a division by zero and lets MixStream
// drop it on its first call.
double ClipSeconds(const SpeechClip& clip) {
  return clip.rate > 0 ? static_cast<double>(clip.samples.size()) / clip.rate : 0;
}

}  // namespace

// Weighs the two samples around the wanted time. With samples 100 and 200 at rate 10, 0.05 s falls
// at position 0.5 and gives 150.
double SpeechLevelAt(const SpeechClip& clip, double seconds) {
  if (clip.rate <= 0 || clip.samples.empty() || seconds < 0) return 0;
  const double at = seconds * clip.rate;
  const auto i = static_cast<std::size_t>(at);
  if (i >= clip.samples.size()) return 0;
  // The last sample fades towards 0 instead of reading past the end.
  const double next = i + 1 < clip.samples.size() ? clip.samples[i + 1] : 0;
  const double part = at - static_cast<double>(i);
  return clip.samples[i] * (1 - part) + next * part;
}

void SpeechTrack::Say(SpeechClip clip, double atSeconds) {
  // The allocation is done before the lock is taken, so that a mixing thread does not wait for it.
  auto held = std::make_shared<const SpeechClip>(std::move(clip));
  const std::scoped_lock lock(mutex_);
  clip_ = std::move(held);
  startSeconds_ = atSeconds;
  streamFrames_ = 0;
}

void SpeechTrack::Stop() {
  const std::scoped_lock lock(mutex_);
  clip_.reset();
}

bool SpeechTrack::Holding() const {
  const std::scoped_lock lock(mutex_);
  return clip_ != nullptr;
}

void SpeechTrack::MixTimed(std::span<sound::Frame> frames, int rate, double firstSeconds) const {
  const std::scoped_lock lock(mutex_);
  if (!clip_ || rate <= 0) return;
  const double from = firstSeconds - startSeconds_;
  // Leaves early when the block lies wholly before or after the clip. A block that straddles the
  // start goes on, since SpeechLevelAt gives 0 for negative times.
  if (from + static_cast<double>(frames.size()) / rate < 0 || from > ClipSeconds(*clip_)) return;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const double speech = SpeechLevelAt(*clip_, from + static_cast<double>(i) / rate);
    frames[i].left = AddToLevel(frames[i].left, speech);
    frames[i].right = AddToLevel(frames[i].right, speech);
  }
}

void SpeechTrack::MixStream(std::span<std::int16_t> stereo, int rate) {
  const std::scoped_lock lock(mutex_);
  if (!clip_ || rate <= 0) return;
  const double length = ClipSeconds(*clip_);
  // The position is derived from the frame count each time, so rounding errors do not add up over
  // a long clip.
  const auto at = [&] { return static_cast<double>(streamFrames_) / rate; };
  // The bound i + 1 leaves an odd last sample untouched.
  for (std::size_t i = 0; i + 1 < stereo.size() && at() < length; i += 2, ++streamFrames_) {
    const double speech = SpeechLevelAt(*clip_, at());
    stereo[i] = AddToSample(stereo[i], speech);
    stereo[i + 1] = AddToSample(stereo[i + 1], speech);
  }
  // Dropping the finished clip makes Holding false; MixTimed is const and keeps its clip until
  // Stop or the next Say.
  if (at() >= length) clip_.reset();
}

}  // namespace lector::host
