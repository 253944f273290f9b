// A host for device tests: counts idle points by kind, hands over queued keystrokes one per
// input idle point, and keeps a clock of day that machine time drives from a chosen start.
#pragma once

#include <deque>

#include "platform/machine.h"

namespace lector::testing_support {

class FakeHost : public HostPort {
 public:
  explicit FakeHost(Machine& m) { m.host = this; }

  void Idle(Machine& m, IdleKind kind) override {
    ++(kind == IdleKind::input ? inputIdles : pauseIdles);
    if (kind == IdleKind::input && !typed.empty()) {
      console::PushKey(m.console, typed.front());
      typed.pop_front();
    }
  }

  HostTime Clock(const Machine& m) const override {
    HostTime t;
    t.nsOfDay = startNs + m.timing.now;
    return t;
  }

  int inputIdles = 0;
  int pauseIdles = 0;
  std::deque<console::Keystroke> typed;  // keys typed while the program waits
  std::int64_t startNs = 0;
};

}  // namespace lector::testing_support
