// A Reader on a VGA machine at 640×350 as start-up leaves it, driven by a small host: keystrokes
// typed one per idle point, the clock of day at a chosen start plus machine time, and a count of
// idle points.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>

#include "platform/machine.h"
#include "reader/reader.h"
#include "shell/reader_screen.h"

namespace lector::test {

class TypingHost : public HostPort {
 public:
  std::deque<console::Keystroke> typed;
  std::int64_t startNs = 0;
  int idlePoints = 0;
  int idleLimit = 100000;  // a test that waits too long fails instead of hanging

  void Idle(Machine& m, IdleKind) override {
    ++idlePoints;
    if (idlePoints > idleLimit) throw std::runtime_error("waited too long");
    if (!typed.empty()) {
      console::PushKey(m.console, typed.front());
      typed.pop_front();
    }
  }
  HostTime Clock(const Machine& m) const override {
    constexpr std::int64_t kDayNs = 86400LL * 1000000000LL;
    return {1996, 1, 1, (startNs + m.timing.now) % kDayNs};
  }
};

struct ShellFixture : testing::Test {
  Machine machine;
  TypingHost host;
  Reader reader{machine};

  ShellFixture() {
    machine.host = &host;
    machine.dos.bookDirectory = testing::TempDir();  // where an ending run writes its files
    EnterReaderScreen(reader, graph::Adapter::vga, graph::VGAMed);
  }

  static console::Keystroke Key(const char* name) { return *console::KeyByName(name); }
  void Type(const char* name) { host.typed.push_back(Key(name)); }
  void TypeAhead(const char* name) { console::PushKey(machine.console, Key(name)); }
};

}  // namespace lector::test
