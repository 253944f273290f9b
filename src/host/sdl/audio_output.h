// The host's audio device, which drives the stand-in PC's timer interrupt.
//
// Model: once open, the audio thread advances the machine's audio clock by what it is about to
// play, which runs the timer routine at channel 0's rate, and resamples the output samples to the
// device with SDL's audio stream; speech, when a track is given, is added to what the device
// plays. Closing (or destroying) it waits for the audio thread to leave.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "host/speech/speech_track.h"
#include "platform/machine.h"

namespace lector::host {

class AudioOutput {
 public:
  AudioOutput() = default;
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Opens the default audio device and hands the timer interrupt to it; false with the reason in
  // `error` when there is no audio device (the timer interrupt then stays on machine time). The
  // machine must outlive the open device.
  bool Open(Machine& m, std::string& error);
  // Mixes the track's speech into the output from now on; before Open. The track must outlive
  // the open device.
  void MixSpeech(SpeechTrack& track) { speech_ = &track; }

 private:
  static void Callback(void* self, Uint8* out, int length);
  void Fill(Uint8* out, int length);
  void FeedStream();

  // Touched only by the audio thread once the device runs.
  Machine* machine_ = nullptr;
  SpeechTrack* speech_ = nullptr;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
  SDL_AudioStream* stream_ = nullptr;
  int streamRate_ = 0;
  struct Pending {
    int rate = 0;
    std::vector<Uint8> samples;  // left, right, unsigned
  };
  std::vector<Pending> pending_;
};

}  // namespace lector::host
