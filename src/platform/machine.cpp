// The idle point and the host clock.
#include "platform/machine.h"

#include "platform/costs.h"

namespace lector {

void IdlePoint(Machine& m, IdleKind kind) {
  Charge(m.timing, cost::idlePass);
  if (m.host) m.host->Idle(m, kind);
}

HostTime HostClock(const Machine& m) {
  if (m.host) return m.host->Clock(m);
  HostTime t;
  t.nsOfDay = m.timing.now % (24LL * 3600 * 1'000'000'000);
  return t;
}

}  // namespace lector
