// AudioFeed: the machine's frames resampled for Web Audio.
#include "host/web/audio_feed.h"

namespace lector::host {
namespace {

constexpr std::int64_t kAudioChunkNs = 2'000'000;  // the audio clock advances this much at a time
constexpr int kAudioChunksAtMost = 256;            // then the rest of a pull is silence

float Level(std::uint8_t v) {
  return (static_cast<float>(v) - 128.0f) / 128.0f;
}

}  // namespace

AudioFeed::~AudioFeed() {
  if (machine_) sound::SetFrameSink(*machine_, nullptr);
}

void AudioFeed::Open(Machine& m, int outputRate) {
  machine_ = &m;
  outputRate_ = outputRate;
  sound::SetFrameSink(m, [this](std::span<const sound::Frame> frames, int rate, bool) {
    Take(frames.data(), frames.size(), rate);
  });
  sound::UseAudioClock(m);
}

void AudioFeed::Take(const sound::Frame* frames, std::size_t count, int rate) {
  if (rate != rate_) {
    left_.clear();
    right_.clear();
    position_ = 0;
    rate_ = rate;
  }
  for (std::size_t i = 0; i < count; ++i) {
    left_.push_back(Level(frames[i].left));
    right_.push_back(Level(frames[i].right));
  }
}

// The output frames the queued frames make.
int AudioFeed::Available() const {
  if (left_.size() < 2 || rate_ <= 0) return 0;
  const double step = static_cast<double>(rate_) / outputRate_;
  return static_cast<int>((static_cast<double>(left_.size() - 1) - position_) / step);
}

void AudioFeed::Fill(float* out, int frames) {
  for (int chunk = 0; chunk < kAudioChunksAtMost && Available() < frames; ++chunk)
    sound::AdvanceAudioClock(*machine_, kAudioChunkNs);
  const double step = rate_ > 0 ? static_cast<double>(rate_) / outputRate_ : 0;
  for (int i = 0; i < frames; ++i) {
    float l = 0, r = 0;
    if (left_.size() >= 2) {
      const auto p = static_cast<float>(position_);
      l = left_[0] + (left_[1] - left_[0]) * p;
      r = right_[0] + (right_[1] - right_[0]) * p;
      position_ += step;
      while (position_ >= 1 && left_.size() >= 2) {
        left_.pop_front();
        right_.pop_front();
        position_ -= 1;
      }
      if (l != 0 || r != 0) ++soundingFrames_;
    }
    out[2 * i] = l;
    out[2 * i + 1] = r;
  }
}

}  // namespace lector::host
