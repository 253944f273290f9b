// Delivery of script events at idle points, and the virtual clock.
#include "host/headless/headless_host.h"

#include <algorithm>

#include "host/host_stop.h"
#include "host/png_file.h"
#include "host/state_file.h"
#include "platform/machine.h"

namespace lector::host {
namespace {

// While a wait runs and the program waits for input, each idle pass lasts up to this long, so
// that long waits cost few passes; the pass that reaches the wait's end stops exactly there.
constexpr std::int64_t kWaitingPassNs = 1'000'000;
constexpr std::int64_t kDayNs = 24LL * 3600 * 1'000'000'000;

}  // namespace

HostTime VirtualClock(const Machine& m, std::int64_t clockStartNs) {
  const std::int64_t t = clockStartNs + m.timing.now;
  HostTime h;
  h.day += static_cast<int>(t / kDayNs);
  h.nsOfDay = t % kDayNs;
  return h;
}

HeadlessHost::HeadlessHost(std::vector<ScriptEvent> events, std::int64_t clockStartNs)
    : events_(std::move(events)), clockStartNs_(clockStartNs) {}

HostTime HeadlessHost::Clock(const Machine& m) const {
  return VirtualClock(m, clockStartNs_);
}

bool HeadlessHost::Deliver(Machine& m, const ScriptEvent& e) {
  switch (e.kind) {
    case EventKind::keys:
      for (const auto& k : e.keys) console::PushKey(m.console, k);
      return true;
    case EventKind::move:
    case EventKind::press:
    case EventKind::release:
      m.mouse.x = e.x;
      m.mouse.y = e.y;
      if (e.kind == EventKind::press) m.mouse.buttons |= e.button;
      if (e.kind == EventKind::release) m.mouse.buttons &= ~e.button;
      return true;
    case EventKind::wait:
      waiting_ = true;
      waitUntil_ = m.timing.now + e.ms * 1'000'000;
      return false;
    case EventKind::snap:
      if (!WritePng(e.file, ScreenImage(m)))
        warnings_.push_back("line " + std::to_string(e.line) + ": cannot write " + e.file.string());
      return false;
    case EventKind::state:
      if (!WriteStateFile(e.file, m))
        warnings_.push_back("line " + std::to_string(e.line) + ": cannot write " + e.file.string());
      return false;
  }
  return false;
}

void HeadlessHost::Idle(Machine& m, IdleKind kind) {
  for (;;) {
    if (waiting_) {
      if (m.timing.now < waitUntil_ && kind == IdleKind::input)
        Charge(m.timing, std::min(kWaitingPassNs, waitUntil_ - m.timing.now));
      if (m.timing.now < waitUntil_) return;
      waiting_ = false;
    }
    if (next_ == events_.size()) {
      if (kind == IdleKind::input) throw HostStop{3, "script ended"};
      return;
    }
    const ScriptEvent& e = events_[next_];
    // A wait starts wherever the program passes; everything else waits for the program to ask
    // for input, and a keystroke also for the last one to be taken, as a patient reader types.
    if (e.kind != EventKind::wait) {
      if (kind != IdleKind::input) return;
      if (e.kind == EventKind::keys && !m.console.keyboard.empty()) return;
    }
    ++next_;
    if (Deliver(m, e)) return;
  }
}

}  // namespace lector::host
