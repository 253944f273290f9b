// The interval timer and the timer interrupt: divisors and rates of the control words used, the
// mask as a lock, the end of interrupt, and the BIOS tick with the DOS clock's drift.
#include <gtest/gtest.h>

#include "platform/machine.h"

namespace lector::sound {
namespace {

constexpr std::int64_t kSecondNs = 1'000'000'000;

void Wait(Machine& m, std::int64_t ns) {
  Charge(m.timing, ns);
}

// Programs channel 0 as a program does: rate generator, low byte then high byte.
void SetChannel0(Machine& m, std::uint16_t divisor) {
  PortOut(m, 0x43, 0x34);
  PortOut(m, 0x40, static_cast<std::uint8_t>(divisor & 0xFF));
  PortOut(m, 0x40, static_cast<std::uint8_t>(divisor >> 8));
}

// Counts the interrupts that reach vector 8, ending each one.
struct CountingRoutine {
  explicit CountingRoutine(Machine& m) {
    SetTimerVector(m, [this](Machine& mm) {
      ++calls;
      PortOut(mm, 0x20, 0x20);
    });
  }
  int calls = 0;
};

TEST(TimerTest, Channel0InterruptsAtTheRateOfItsDivisor) {
  struct Case {
    std::uint16_t divisor;  // 0 counts 65536
    int rate;               // interrupts a second, rounded
  };
  for (const Case c : {Case{91, 13112}, Case{26, 45892}, Case{0, 18}, Case{1193, 1000}}) {
    Machine m;
    CountingRoutine routine(m);
    SetChannel0(m, c.divisor);
    EXPECT_EQ(TimerRateHz(m.sound.timer.channels[0].divisor), c.rate) << c.divisor;
    Wait(m, 10 * kSecondNs);
    RunDueInterrupts(m);
    EXPECT_NEAR(routine.calls / 10.0, kTimerClockHz / (c.divisor ? c.divisor : 65536.0), 0.11)
        << c.divisor;
  }
}

TEST(TimerTest, ControlWordsSetTheChannelAndHowItsCountIsLoaded) {
  Machine m;
  PortOut(m, 0x43, 0x90);  // channel 2, low byte only, one-shot
  PortOut(m, 0x42, 32);
  EXPECT_EQ(m.sound.timer.channels[2].mode, 0);
  EXPECT_EQ(m.sound.timer.channels[2].divisor, 32u);
  PortOut(m, 0x42, 0);  // a second low byte is a new count; 0 counts 65536
  EXPECT_EQ(m.sound.timer.channels[2].divisor, 65536u);
  PortOut(m, 0x43, 0xB6);  // channel 2, low then high, square wave
  PortOut(m, 0x42, 0x33);
  EXPECT_EQ(m.sound.timer.channels[2].divisor, 65536u);  // waits for the high byte
  PortOut(m, 0x42, 0x05);
  EXPECT_EQ(m.sound.timer.channels[2].mode, 3);
  EXPECT_EQ(m.sound.timer.channels[2].divisor, 0x533u);
  PortOut(m, 0x43, 0x80);  // latch channel 2: just loaded, the full count reads back
  EXPECT_EQ(PortIn(m, 0x42), 0x33);
  EXPECT_EQ(PortIn(m, 0x42), 0x05);
}

TEST(TimerTest, MaskedOrUnacknowledgedInterruptsDoNotReachTheRoutine) {
  Machine m;
  CountingRoutine routine(m);
  SetChannel0(m, 1193);  // 1000 a second
  PortOut(m, 0x21, PortIn(m, 0x21) | 1);
  Wait(m, kSecondNs / 10);
  RunDueInterrupts(m);
  EXPECT_EQ(routine.calls, 0);
  PortOut(m, 0x21, PortIn(m, 0x21) & 0xFE);
  Wait(m, kSecondNs / 10);
  RunDueInterrupts(m);
  EXPECT_NEAR(routine.calls, 100, 1);

  int calls = 0;
  SetTimerVector(m, [&calls](Machine&) { ++calls; });  // never ends its interrupt
  Wait(m, kSecondNs / 10);
  RunDueInterrupts(m);
  EXPECT_EQ(calls, 1);
}

// A routine at 13112 Hz that passes every 714th interrupt to the BIOS, as a sample player does:
// the BIOS ticks come every 714 × 91 timer clocks instead of 65536, so the DOS clock runs fast
// until it is set from the real-time clock again.
TEST(TimerTest, BiosTicksOffTheirRateMakeTheDosClockDriftUntilItIsSet) {
  Machine m;
  const InterruptRoutine bios = GetTimerVector(m);
  int countdown = 714;
  SetTimerVector(m, [&countdown, bios](Machine& mm) {
    if (--countdown == 0) {
      countdown = 714;
      bios(mm);
    } else {
      PortOut(mm, 0x20, 0x20);
    }
  });
  SetChannel0(m, 91);
  const std::int64_t before = DosClockNs(m);
  const std::uint32_t ticks = BiosTickCount(m);
  Wait(m, 100 * kSecondNs);
  RunDueInterrupts(m);
  const double ran = static_cast<double>(DosClockNs(m) - before) / kSecondNs;
  EXPECT_NEAR(ran, 100.0 * 65536 / (714 * 91), 0.1);
  EXPECT_NEAR(BiosTickCount(m) - ticks, 100 * kTimerClockHz / (714 * 91.0), 1);

  PortOut(m, 0x21, 0xFF);
  SetTimerVector(m, bios);
  SetChannel0(m, 0);
  PortOut(m, 0x21, 0xB8);
  const bios::RtcTime rtc = bios::ReadRealTimeClock(m);
  const auto bcd = [](std::uint8_t v) { return (v >> 4) * 10 + (v & 15); };
  dos::SetTime(m, bcd(rtc.hour), bcd(rtc.minute), bcd(rtc.second), 0);
  EXPECT_NEAR(static_cast<double>(DosClockNs(m) - HostClock(m).nsOfDay) / kSecondNs, 0, 1.0);
}

}  // namespace
}  // namespace lector::sound
