// The audio device: opening it, and the audio thread's callback that runs the timer interrupt.
#include "host/sdl/audio_output.h"

#include <algorithm>

#include "host/sdl/quiet_libraries.h"

namespace lector::host {
namespace {

constexpr int kAudioRate = 48000;
constexpr Uint16 kAudioBufferFrames = 1024;
constexpr std::int64_t kAudioChunkNs = 2'000'000;  // the audio clock advances this much at a time
constexpr int kAudioChunksAtMost = 256;            // then the rest of a buffer is silence

}  // namespace

AudioOutput::~AudioOutput() {
  if (device_) {
    SDL_CloseAudioDevice(device_);  // waits for the audio thread to leave the callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sound::SetFrameSink(*machine_, nullptr);
  }
  if (stream_) SDL_FreeAudioStream(stream_);
}

bool AudioOutput::Open(Machine& m, std::string& error) {
  SilenceAlsaErrors();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SIGINT and SIGTERM are the host's
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = kAudioRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = kAudioBufferFrames;
  want.callback = &AudioOutput::Callback;
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device_) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  machine_ = &m;
  sound::SetFrameSink(m, [this](std::span<const sound::Frame> frames, int rate, bool) {
    if (pending_.empty() || pending_.back().rate != rate) pending_.push_back({rate, {}});
    for (const sound::Frame& f : frames) {
      pending_.back().samples.push_back(f.left);
      pending_.back().samples.push_back(f.right);
    }
  });
  sound::UseAudioClock(m);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOutput::Callback(void* self, Uint8* out, int length) {
  static_cast<AudioOutput*>(self)->Fill(out, length);
}

// Moves the pending samples into the audio stream; a new rate starts a new stream (what the old
// one still held, a few milliseconds at most, is dropped).
void AudioOutput::FeedStream() {
  for (Pending& p : pending_) {
    if (!stream_ || p.rate != streamRate_) {
      if (stream_) SDL_FreeAudioStream(stream_);
      stream_ = SDL_NewAudioStream(AUDIO_U8, 2, p.rate, spec_.format, spec_.channels, spec_.freq);
      streamRate_ = p.rate;
      if (!stream_) continue;
    }
    SDL_AudioStreamPut(stream_, p.samples.data(), static_cast<int>(p.samples.size()));
  }
  pending_.clear();
}

void AudioOutput::Fill(Uint8* out, int length) {
  for (int chunk = 0; chunk < kAudioChunksAtMost; ++chunk) {
    if (stream_ && SDL_AudioStreamAvailable(stream_) >= length) break;
    sound::AdvanceAudioClock(*machine_, kAudioChunkNs);
    FeedStream();
  }
  const int got = stream_ ? SDL_AudioStreamGet(stream_, out, length) : 0;
  SDL_memset(out + std::max(got, 0), spec_.silence,
             static_cast<std::size_t>(length - std::max(got, 0)));
  // The device takes 16-bit stereo as asked for (only its rate may differ).
  if (speech_)
    speech_->MixStream({reinterpret_cast<std::int16_t*>(out), static_cast<std::size_t>(length) / 2},
                       spec_.freq);
}

}  // namespace lector::host
