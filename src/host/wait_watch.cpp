// Telling a program that only waits from one that animates or pauses between its input checks.
#include "host/wait_watch.h"

namespace lector::host {

bool OnlyWaiting(const WaitWatch& watch, const Machine& m, IdleKind kind, bool inputArrived) {
  return kind == IdleKind::input && watch.watched && watch.kind == IdleKind::input &&
         !inputArrived && watch.screen == CurrentScreen(m) &&
         m.timing.now - watch.leftNs <= kWaitLoopPassNs;
}

void LeaveIdlePoint(WaitWatch& watch, const Machine& m, IdleKind kind) {
  watch = {true, kind, m.timing.now, CurrentScreen(m)};
}

}  // namespace lector::host
