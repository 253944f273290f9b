// AudioFeed: the pulls of Web Audio driving the machine's audio clock.
#include "host/web/audio_feed.h"

namespace lector::host {
namespace {

constexpr std::int64_t kAudioChunkNs = 2'000'000;  // the audio clock advances this much at a time
constexpr int kAudioChunksAtMost = 256;            // then the rest of a pull is silence

}  // namespace

AudioFeed::~AudioFeed() {
  if (machine_) sound::SetFrameSink(*machine_, nullptr);
}

void AudioFeed::Open(Machine& m, int outputRate) {
  machine_ = &m;
  resampler_.emplace(outputRate);
  sound::SetFrameSink(m, [this](std::span<const sound::Frame> frames, int rate, bool) {
    resampler_->Put(frames, rate);
  });
  sound::UseAudioClock(m);
}

void AudioFeed::Fill(float* out, int frames) {
  for (int chunk = 0; chunk < kAudioChunksAtMost && resampler_->Available() < frames; ++chunk)
    sound::AdvanceAudioClock(*machine_, kAudioChunkNs);
  soundingFrames_ += static_cast<std::uint64_t>(resampler_->Pull(out, frames));
}

}  // namespace lector::host
