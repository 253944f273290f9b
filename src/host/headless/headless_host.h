// The headless host: no window; machine time is the clock. Script events are delivered in order,
// one input event per input wait (an idle point where the program waits for a key or a button),
// and a keystroke only once the keyboard buffer is empty; snapshots and state files are taken at
// input waits too, never in the middle of drawing or a pause. A wait lets its time pass through
// idle points of both kinds. When the script is used up at an input wait, the run ends with
// exit code 3.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/headless/script.h"
#include "platform/host_port.h"

namespace lector::host {

// The virtual clock of day: the start of day plus machine time.
HostTime VirtualClock(const Machine& m, std::int64_t clockStartNs);

class HeadlessHost final : public HostPort {
 public:
  HeadlessHost(std::vector<ScriptEvent> events, std::int64_t clockStartNs);
  void Idle(Machine& m, IdleKind kind) override;
  HostTime Clock(const Machine& m) const override;

  // Problems met while running (a snapshot that could not be written), for standard error.
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  // Handles the next event; true when it was an input event (the idle point is then used).
  bool Deliver(Machine& m, const ScriptEvent& e);

  std::vector<ScriptEvent> events_;
  std::size_t next_ = 0;
  std::int64_t clockStartNs_;
  bool waiting_ = false;
  std::int64_t waitUntil_ = 0;
  std::vector<std::string> warnings_;
};

}  // namespace lector::host
