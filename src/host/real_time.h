// What the real-time hosts (the window, the audio-only and the web host) share about time:
// machine time paced against real time, and the host's clock of day.
//
// Model: whenever machine time runs ahead of real time, the host sleeps until real time has caught
// up (after `beforeSleep`, where the window presents a frame). A machine that fell far behind
// (slow drawing) is not allowed to race to catch up later. The timer interrupt runs on machine
// time at each check unless the host's audio device drives it. A host that blocks while the
// program only waits (wait_watch.h) brings machine time up to real time afterwards: the program
// then sees the time it waited, and the timer interrupts of that time run at once.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/host_port.h"

namespace lector::host {

// Where a pace takes real time from: a monotonic clock in nanoseconds and a way to sleep.
struct PaceClock {
  std::function<std::int64_t()> now;
  std::function<void(std::int64_t ns)> sleep;
};

// The host's steady clock and the thread's sleep.
PaceClock SteadyPaceClock();

class RealTimePace {
 public:
  RealTimePace() = default;
  // Leaves the machine's timing checks empty again; the machine must outlive the pace.
  ~RealTimePace();
  RealTimePace(const RealTimePace&) = delete;
  RealTimePace& operator=(const RealTimePace&) = delete;

  // From now on the machine's timing checks call the pace.
  void Start(Machine& m, std::function<void()> beforeSleep, PaceClock clock = SteadyPaceClock());

  // Blocks through `wait` (which returns at the latest after the nanoseconds it is given, earlier
  // when an event comes) for at most maxNs, then charges the machine the real time it is behind.
  void Block(Machine& m, std::int64_t maxNs, const std::function<void(std::int64_t ns)>& wait);

 private:
  void Sync(Machine& m);
  // Machine time minus real time since the start.
  std::int64_t Ahead(const Machine& m) const;

  Machine* machine_ = nullptr;
  PaceClock clock_;
  std::int64_t realStart_ = 0;
  std::int64_t machineStart_ = 0;
  std::function<void()> beforeSleep_;
};

// The host's clock of day: local time now.
HostTime RealClockOfDay();

}  // namespace lector::host
