// Machine time paced against real time, and the local clock of day.
#include "host/real_time.h"

#include <algorithm>
#include <ctime>
#include <thread>

#include "platform/machine.h"

namespace lector::host {
namespace {

// Holds machine time to real time through a callback that the machine's timing makes around
// nextSync. Start notes where both clocks stand and Ahead compares how far each has moved since;
// Sync sleeps off a lead, and Block charges a shortfall after a wait. Start must come before
// Block, because it sets the clock that Ahead reads.
constexpr std::int64_t kSyncStepNs = 1'000'000;    // how often machine time is checked
constexpr std::int64_t kMaxBehindNs = 50'000'000;  // lag forgiven rather than caught up

}  // namespace

PaceClock SteadyPaceClock() {
  return {[] {
            return std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
          },
          [](std::int64_t ns) { std::this_thread::sleep_for(std::chrono::nanoseconds(ns)); }};
}

RealTimePace::~RealTimePace() {
  // The callback holds this object's address, so it must not stay behind in the machine.
  if (machine_) machine_->timing.sync = nullptr;
}

void RealTimePace::Start(Machine& m, std::function<void()> beforeSleep, PaceClock clock) {
  machine_ = &m;
  beforeSleep_ = std::move(beforeSleep);
  clock_ = std::move(clock);
  realStart_ = clock_.now();
  machineStart_ = m.timing.now;
  m.timing.nextSync = m.timing.now + kSyncStepNs;
  m.timing.sync = [this, &m] { Sync(m); };
}

std::int64_t RealTimePace::Ahead(const Machine& m) const {
  return (m.timing.now - machineStart_) - (clock_.now() - realStart_);
}

void RealTimePace::Sync(Machine& m) {
  // Without an audio device the timer interrupt runs on machine time.
  m.timing.nextSync = std::min(m.timing.now + kSyncStepNs, sound::RunDueInterrupts(m));
  const std::int64_t ahead = Ahead(m);
  // Moves the starting point until the lag is exactly the allowed one: 80 ms behind, machineStart_
  // drops by 30 ms and Ahead then gives -50 ms.
  if (ahead < -kMaxBehindNs) machineStart_ -= -ahead - kMaxBehindNs;
  if (ahead <= 0) return;
  if (beforeSleep_) beforeSleep_();
  clock_.sleep(ahead);
}

void RealTimePace::Block(Machine& m, std::int64_t maxNs,
                         const std::function<void(std::int64_t ns)>& wait) {
  wait(maxNs);
  // A wait cut short by an event may leave the machine still ahead; then nothing is charged.
  const std::int64_t behind = -Ahead(m);
  if (behind > 0) Charge(m.timing, behind);
}

HostTime RealClockOfDay() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  HostTime h;
  h.year = local.tm_year + 1900;
  h.month = local.tm_mon + 1;
  h.day = local.tm_mday;
  // std::tm stops at whole seconds, so the fraction comes from the remainder of the system time.
  const auto sub = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch() %
                                                                        std::chrono::seconds(1))
                       .count();
  h.nsOfDay = ((local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec) * 1'000'000'000 + sub;
  return h;
}

}  // namespace lector::host
