// The BIOS services: video mode, border colour, keyboard peek, real-time clock, printer ports.
#include <algorithm>

#include "platform/machine.h"

namespace lector::bios {

namespace {

// Answers the BIOS calls from the machine's own state, charging machine time for the key peek and
// the clock read. Clock values are packed as BCD, so 59 becomes 0x59.
std::uint8_t Bcd(std::int64_t v) {
  return static_cast<std::uint8_t>((v / 10) << 4 | (v % 10));
}

}  // namespace

int GetVideoMode(const console::Console& c) {
  return c.mode;
}

void SetBorderColor(Bios& b, int colour) {
  // Keeps the low six bits, 0 to 63.
  b.borderColour = colour & 0x3F;
}

std::optional<console::Keystroke> PeekKey(Machine& m) {
  Charge(m.timing, cost::keyCheck);
  if (m.console.keyboard.empty()) return std::nullopt;
  return m.console.keyboard.front();
}

RtcTime ReadRealTimeClock(Machine& m) {
  Charge(m.timing, cost::clockRead);
  const std::int64_t seconds = HostClock(m).nsOfDay / 1'000'000'000;
  // 83109 seconds give 23:05:09.
  return {Bcd(seconds / 3600 % 24), Bcd(seconds / 60 % 60), Bcd(seconds % 60)};
}

std::array<std::uint16_t, 3> PrinterPorts(const Bios& b) {
  std::array<std::uint16_t, 3> ports{};
  // Ports beyond the third are dropped, and missing ones stay 0.
  std::copy_n(b.printerPorts.begin(), std::min(b.printerPorts.size(), ports.size()), ports.begin());
  return ports;
}

}  // namespace lector::bios
