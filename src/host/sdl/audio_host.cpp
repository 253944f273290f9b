// The audio-only host: the audio device, real-time pacing and the end signals.
#include "host/sdl/audio_host.h"

#include "host/sdl/audio_output.h"

namespace lector::host {

AudioHost::AudioHost() : audio_(std::make_unique<AudioOutput>()) {}

AudioHost::~AudioHost() = default;

bool AudioHost::Open(Machine& m, std::string& error) {
  if (!audio_->Open(m, error)) return false;
  pace_.Start(m, nullptr);
  return true;
}

void AudioHost::Idle(Machine& m, IdleKind) {
  signals_.Take(m, ends_);
}

HostTime AudioHost::Clock(const Machine&) const {
  return RealClockOfDay();
}

}  // namespace lector::host
