// The programmable interval timer (ports 0x40..0x43), clocked at 1193182 Hz.
//
// Model: channel 0 drives the timer interrupt at 1193182 / divisor per second; channel 2 drives
// the speaker, as a square wave (mode 3, control word 0xB6) or as a one-shot pulse per load
// (mode 0, control word 0x90, whose length sets the speaker's level for the sample). Channel 1
// (memory refresh) takes its writes and drives nothing. A control word selects a channel, how its
// count is loaded (low byte, high byte, or low then high) and its mode; a divisor of 0 counts
// 65536. Reading a channel's port gives its latched or current count in the same byte order.
#pragma once

#include <array>
#include <cstdint>

namespace lector::sound {

constexpr std::int64_t kTimerClockHz = 1193182;
constexpr std::uint32_t kBiosDivisor = 65536;

enum class TimerAccess : std::uint8_t { latch = 0, low = 1, high = 2, lowHigh = 3 };

struct TimerChannel {
  std::uint8_t mode = 3;
  TimerAccess access = TimerAccess::lowHigh;
  std::uint32_t divisor = kBiosDivisor;  // the count loaded last, 1..65536
  std::uint8_t lowByte = 0;              // the low byte of a two-byte load in progress
  bool highNext = false;                 // the next byte of a two-byte load is the high one
  bool loaded = false;                   // a count was loaded since the control word
  std::int64_t loadedAtNs = 0;           // the interrupt clock's time of the last load
  bool latched = false;                  // a latched count waits to be read
  std::uint16_t latch = 0;
  bool readHighNext = false;
};

struct IntervalTimer {
  std::array<TimerChannel, 3> channels;
};

// The rate channel 0 interrupts at, in hertz, rounded to the nearest hertz.
int TimerRateHz(std::uint32_t divisor);

}  // namespace lector::sound
