// The audio-only host: the stand-in PC in real time with the host's audio device and nothing
// else, for programs that only play (modplay). No window and no display are needed.
//
// Model: machine time is paced against real time, as in the window host; the audio device drives
// the timer interrupt. There is no input: the idle points only take SIGINT and SIGTERM, which ask
// the program to end (a second one ends the run at once).
#pragma once

#include <memory>
#include <string>

#include "host/end_requests.h"
#include "host/real_time.h"
#include "platform/host_port.h"

namespace lector::host {

class AudioOutput;

class AudioHost final : public HostPort {
 public:
  AudioHost();
  ~AudioHost() override;
  AudioHost(const AudioHost&) = delete;
  AudioHost& operator=(const AudioHost&) = delete;

  // Opens the audio device and starts pacing; false with the reason in `error` when there is no
  // audio device. The machine must outlive the host.
  bool Open(Machine& m, std::string& error);
  void Idle(Machine& m, IdleKind kind) override;
  HostTime Clock(const Machine& m) const override;

 private:
  EndSignals signals_;
  EndRequests ends_;
  RealTimePace pace_;
  std::unique_ptr<AudioOutput> audio_;  // last: closed first
};

}  // namespace lector::host
