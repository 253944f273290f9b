// Reading pages aloud headless: a host around another that reads every page on machine time and
// mixes the speech into the output samples before they are recorded.
//
// Model: at each idle point the speaker looks for a newly shown page, then the host inside
// handles the idle point as it would alone. The speech starts at the machine time the page was
// first seen; the output's time line counts the samples handed on at their rates, as the WAV
// file lays them out, so that the recorded speech sits where the page was shown. Samples outside
// speech are handed on untouched. A reason there is no speech goes to `notices` once.
#pragma once

#include <ostream>

#include "host/speech/page_speaker.h"
#include "host/speech/speech_track.h"
#include "platform/host_port.h"
#include "platform/sound/audio_clock.h"

namespace lector::host {

class SpeakingHost final : public HostPort {
 public:
  SpeakingHost(HostPort& inner, std::ostream& notices)
      : inner_(inner), notices_(notices), speaker_(track_, true) {}
  void Idle(Machine& m, IdleKind kind) override;
  HostTime Clock(const Machine& m) const override { return inner_.Clock(m); }

  // A sink that adds the speech to the samples and hands them on to `to`. The host must outlive
  // it.
  sound::FrameSink MixingInto(sound::FrameSink to);

 private:
  HostPort& inner_;
  std::ostream& notices_;
  SpeechTrack track_;
  PageSpeaker speaker_;
  double outputSeconds_ = 0;  // the time of the next output sample
};

}  // namespace lector::host
