// The speaking headless host and its mixing sink.
#include "host/speech/speaking_host.h"

#include <vector>

#include "platform/machine.h"

namespace lector::host {

namespace {
// Reads new pages at idle points and mixes their speech into the output on its way to another
// sink. Idle puts a clip on track_ at machine time, and the sink made by MixingInto places it by
// outputSeconds_, the summed length of the blocks so far.
constexpr double kNsPerSecond = 1e9;
}

void SpeakingHost::Idle(Machine& m, IdleKind kind) {
  const std::string notice = speaker_.Idle(m, static_cast<double>(m.timing.now) / kNsPerSecond);
  if (!notice.empty()) notices_ << "lector: " << notice << "\n";
  inner_.Idle(m, kind);
}

sound::FrameSink SpeakingHost::MixingInto(sound::FrameSink to) {
  return
      [this, to = std::move(to)](std::span<const sound::Frame> frames, int rate, bool timerRate) {
        const double first = outputSeconds_;
        // Counted even while no clip is held, or later speech would land too early: 441 frames at
        // 44100 add 0.01 s.
        if (rate > 0) outputSeconds_ += static_cast<double>(frames.size()) / rate;
        if (!track_.Holding()) {
          to(frames, rate, timerRate);
          return;
        }
        std::vector<sound::Frame> mixed(frames.begin(), frames.end());
        track_.MixTimed(mixed, rate, first);
        to(mixed, rate, timerRate);
      };
}

}  // namespace lector::host
