// What the real-time hosts (the window and the audio-only host) share about time: machine time
// paced against real time, and the host's clock of day.
//
// Model: whenever machine time runs ahead of real time, the host sleeps until real time has caught
// up (after `beforeSleep`, where the window presents a frame). A machine that fell far behind
// (slow drawing) is not allowed to race to catch up later. The timer interrupt runs on machine
// time at each check unless the host's audio device drives it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/host_port.h"

namespace lector::host {

class RealTimePace {
 public:
  RealTimePace() = default;
  // Leaves the machine's timing checks empty again; the machine must outlive the pace.
  ~RealTimePace();
  RealTimePace(const RealTimePace&) = delete;
  RealTimePace& operator=(const RealTimePace&) = delete;

  // From now on the machine's timing checks call the pace.
  void Start(Machine& m, std::function<void()> beforeSleep);

 private:
  void Sync(Machine& m);

  Machine* machine_ = nullptr;

  std::chrono::steady_clock::time_point realStart_;
  std::int64_t machineStart_ = 0;
  std::function<void()> beforeSleep_;
};

// The host's clock of day: local time now.
HostTime RealClockOfDay();

}  // namespace lector::host
