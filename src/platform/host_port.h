// What the stand-in PC asks of the host that runs it: input and presentation at idle points, and
// the host's clock.
#pragma once

#include <cstdint>

namespace lector {

struct Machine;

// Why the program passes the idle point: it waits for input (a key, a click, a timeout), or it
// pauses for a fixed time (Delay). A script that is used up ends the run only at an input wait.
enum class IdleKind { input, pause };

struct HostTime {
  int year = 1996, month = 1, day = 1;
  std::int64_t nsOfDay = 0;  // nanoseconds since midnight
};

class HostPort {
 public:
  virtual ~HostPort() = default;
  // Called at every idle point, after the idle cost is charged: the host may deliver one input
  // event, pump window events, present the screen, take snapshots, or end the run by throwing.
  virtual void Idle(Machine& m, IdleKind kind) = 0;
  // The host's clock of day (headless: the virtual clock that machine time drives).
  virtual HostTime Clock(const Machine& m) const = 0;
};

}  // namespace lector
