// The interval timer's ports: control words, count loads and count reads.
#include <algorithm>

#include "platform/sound/sound_devices.h"

namespace lector::sound {
namespace {

constexpr std::uint16_t kControlPort = 3;

// The count a channel holds now, from the timer clocks since it was loaded.
std::uint16_t CurrentCount(const SoundHardware& hw, const TimerChannel& c) {
  const double clocks = static_cast<double>(hw.clock.nowNs - c.loadedAtNs) * kTimerClockHz / 1e9;
  // The count runs down from the divisor and starts over: with divisor 1000 and 2300 clocks
  // passed, 300 remain after the modulo and the count is 700. It never reaches 0 here, but a full
  // 65536 becomes 0 in the 16-bit result.
  const auto passed = static_cast<std::uint32_t>(std::max(clocks, 0.0)) % c.divisor;
  return static_cast<std::uint16_t>(c.divisor - passed);
}

void Control(SoundHardware& hw, std::uint8_t value) {
  const int index = value >> 6;
  if (index == 3) return;  // read-back command: the programs do not use it
  TimerChannel& c = hw.timer.channels[static_cast<std::size_t>(index)];
  const auto access = static_cast<TimerAccess>((value >> 4) & 3);
  // A latch command only freezes a count for reading; it returns before the mode, the access and a
  // half-finished load are touched.
  if (access == TimerAccess::latch) {
    c.latch = CurrentCount(hw, c);
    c.latched = true;
    c.readHighNext = false;
    return;
  }
  hw.clock.mix.stale = true;  // the speaker's level may change with the mode
  c.access = access;
  c.mode = static_cast<std::uint8_t>((value >> 1) & 7);
  if (c.mode > 5) c.mode = static_cast<std::uint8_t>(c.mode - 4);  // 6 and 7 are 2 and 3
  c.highNext = false;
  c.loaded = false;
  c.latched = false;
  c.readHighNext = false;
}

void Load(SoundHardware& hw, std::size_t index, std::uint8_t value) {
  TimerChannel& c = hw.timer.channels[index];
  std::uint32_t count = 0;
  switch (c.access) {
    case TimerAccess::low:
      count = value;
      break;
    case TimerAccess::high:
      count = std::uint32_t{value} << 8;
      break;
    case TimerAccess::lowHigh:
      // The first byte is only kept, and the old divisor stays in force until the second arrives:
      // 0x34 then 0x12 loads 0x1234, which is 4660.
      if (!c.highNext) {
        c.lowByte = value;
        c.highNext = true;
        return;
      }
      c.highNext = false;
      count = std::uint32_t{value} << 8 | c.lowByte;
      break;
    case TimerAccess::latch:
      return;
  }
  const std::uint32_t divisor = count == 0 ? kBiosDivisor : count;
  // The speaker's level follows channel 2's count and channel 0's period.
  if (!c.loaded) hw.clock.mix.stale = true;
  // `changed` only has the levels summed again, whereas `stale` above also rebuilds the list of
  // terms.
  if (c.divisor != divisor) hw.clock.mix.changed = true;
  c.divisor = divisor;
  c.loaded = true;
  c.loadedAtNs = hw.clock.nowNs;
  // Even an unchanged divisor restarts the period, so the next interrupt comes one full period
  // after this load.
  if (index == 0) RestartTimerClock(hw);
}

std::uint8_t Read(SoundHardware& hw, std::size_t index) {
  TimerChannel& c = hw.timer.channels[index];
  const std::uint16_t count = c.latched ? c.latch : CurrentCount(hw, c);
  bool high = c.access == TimerAccess::high;
  // A latched count is read as two bytes, low then high, and is released only with the high one,
  // so both halves belong to the same moment.
  if (c.access == TimerAccess::lowHigh || c.latched) {
    high = c.readHighNext;
    c.readHighNext = !c.readHighNext;
    if (high) c.latched = false;
  }
  return static_cast<std::uint8_t>(high ? count >> 8 : count & 0xFF);
}

std::uint8_t TimerIn(SoundHardware& hw, std::uint16_t offset) {
  return offset == kControlPort ? 0xFF : Read(hw, offset);
}

void TimerOut(SoundHardware& hw, std::uint16_t offset, std::uint8_t value) {
  if (offset == kControlPort)
    Control(hw, value);
  else
    Load(hw, offset, value);
}

}  // namespace

int TimerRateHz(std::uint32_t divisor) {
  const std::int64_t d = std::max<std::uint32_t>(divisor, 1);
  // Adding half the divisor rounds to nearest: 700 gives 1193532 / 700 = 1705, where plain
  // division would give 1704.
  return static_cast<int>((kTimerClockHz + d / 2) / d);
}

PortHandle MapIntervalTimer(SoundHardware& hw) {
  // The handlers get the whole SoundHardware because a load also reads the clock and marks the
  // mix.
  return MapPorts(hw.bus, 0x40, 4, DevicePorts<SoundHardware, TimerIn, TimerOut>(hw));
}

}  // namespace lector::sound
