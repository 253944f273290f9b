// modplay's run: the machine with the hardware asked for, under the headless host for --wav
// (virtual time, the samples into the file) or the audio-only host (real time, the audio device).
#include <iostream>
#include <string>

#include "app/modplay/modplay.h"
#include "host/headless/headless_host.h"
#include "host/headless/wav_file.h"
#include "host/host_stop.h"
#include "host/sdl/audio_host.h"

namespace lector::modplay {
namespace {

// The program, ended early by the host when it was asked twice to end.
int Play(Machine& m, const ModplayOptions& options) {
  try {
    return PlayOnMachine(m, options);
  } catch (const host::HostStop& stop) {
    return stop.exitCode;
  }
}

int RenderToWav(Machine& m, const ModplayOptions& options) {
  host::HeadlessHost headless({}, 0);
  m.host = &headless;
  host::WavRecorder wav;
  sound::SetFrameSink(m, [&wav](std::span<const sound::Frame> frames, int rate, bool timerRate) {
    wav.Add(frames, rate, timerRate);
  });
  const int code = Play(m, options);
  sound::RunDueInterrupts(m);  // the samples up to the end of the run
  sound::SetFrameSink(m, nullptr);
  m.host = nullptr;
  if (!wav.Write(options.wav)) {
    std::cerr << "modplay: cannot write " << options.wav.string() << "\n";
    return code == 0 ? 1 : code;
  }
  return code;
}

int PlayOnAudioDevice(Machine& m, const ModplayOptions& options) {
  host::AudioHost audio;
  std::string error;
  if (!audio.Open(m, error)) {
    std::cerr << "modplay: no audio device (" << error << "); --wav FILE renders without one\n";
    return 1;
  }
  m.host = &audio;
  const int code = Play(m, options);
  m.host = nullptr;
  return code;
}

}  // namespace

int RunModplay(const ModplayOptions& options) {
  Machine m;
  sound::InstallSoundHardware(m, options.hardware);
  return options.wav.empty() ? PlayOnAudioDevice(m, options) : RenderToWav(m, options);
}

}  // namespace lector::modplay
