// The idle point and the host clock.
#include "platform/machine.h"

namespace lector {

void IdlePoint(Machine& m, IdleKind kind, std::int64_t passNs) {
  Charge(m.timing, passNs);
  if (m.host) m.host->Idle(m, kind);
}

namespace {
constexpr std::int64_t kDayNs = 24LL * 3600 * 1'000'000'000;
}

HostTime HostClock(const Machine& m) {
  if (m.host) return m.host->Clock(m);
  HostTime t;
  t.nsOfDay = m.timing.now % kDayNs;
  return t;
}

std::int64_t DosClockNs(const Machine& m) {
  const std::int64_t t =
      (HostClock(m).nsOfDay + m.dos.clockOffsetNs + sound::BiosClockDriftNs(m)) % kDayNs;
  // The remainder keeps the sign of the sum, which a negative drift can pull below zero: a sum of
  // −5 ns leaves −5, and adding one day turns it into kDayNs − 5.
  return t < 0 ? t + kDayNs : t;
}

}  // namespace lector
