// Machine time in the devices: Delay, the tone log of Sound and NoSound, and the DOS clock
// against the real-time clock.
#include <gtest/gtest.h>

#include "fake_host.h"
#include "platform/machine.h"

namespace lector {
namespace {

using testing_support::FakeHost;

// Nanoseconds in a millisecond, the unit in which timing.now counts.
constexpr std::int64_t kMs = 1'000'000;

TEST(DelayTest, PassesExactlyTheMillisecondsThroughPauseIdlePoints) {
  Machine m;
  FakeHost host(m);
  // An odd start shows that Delay adds to the clock and does not round it: 123 becomes
  // 250,000,123.
  m.timing.now = 123;
  console::Delay(m, 250);
  EXPECT_EQ(m.timing.now, 123 + 250 * kMs);
  // One pause idle point for each millisecond, which lets a host keep step during a long delay.
  EXPECT_EQ(host.pauseIdles, 250);
  EXPECT_EQ(host.inputIdles, 0);
  console::Delay(m, 0);
  EXPECT_EQ(m.timing.now, 123 + 250 * kMs);
}

TEST(SpeakerTest, TonesAreLoggedWhenTheyChangeOrStop) {
  Machine m;
  console::Sound(m, 440);
  console::Delay(m, 100);
  console::Sound(m, 440);  // the same tone goes on
  console::Delay(m, 100);
  console::Sound(m, 880);
  console::Delay(m, 50);
  console::NoSound(m);
  console::NoSound(m);
  // A tone is logged when it ends, so the repeated 440 gives one entry of 100 + 100 ms. The second
  // NoSound finds the speaker silent and adds nothing.
  ASSERT_EQ(m.console.tones.size(), 2u);
  EXPECT_EQ(m.console.tones[0].hz, 440);
  EXPECT_EQ(m.console.tones[0].ms, 200);
  EXPECT_EQ(m.console.tones[1].hz, 880);
  EXPECT_EQ(m.console.tones[1].ms, 50);
  EXPECT_EQ(m.console.speakerHz, 0);
}

TEST(ClockTest, SetTimeMovesTheDosClockButNotTheRealTimeClock) {
  Machine m;
  FakeHost host(m);
  // 39,510 seconds in nanoseconds; the LL makes the whole product 64 bits wide, as it would
  // overflow an int.
  host.startNs = ((10LL * 60 + 58) * 60 + 30) * 1'000'000'000;  // 10:58:30
  dos::SetTime(m, 23, 59, 59, 50);
  const dos::DosTime before = dos::GetTime(m);
  EXPECT_EQ(before.hour, 23);
  EXPECT_EQ(before.minute, 59);
  EXPECT_EQ(before.second, 59);
  const bios::RtcTime rtc = bios::ReadRealTimeClock(m);
  // The real-time clock answers in BCD, so minute 58 reads as 0x58.
  EXPECT_EQ(rtc.hour, 0x10);
  EXPECT_EQ(rtc.minute, 0x58);
  EXPECT_EQ(rtc.second, 0x30);
  console::Delay(m, 1000);  // the DOS clock turns midnight
  const dos::DosTime after = dos::GetTime(m);
  // 23:59:59.50 plus one second is 0:00:00.50, while the real-time clock goes on from its own 30
  // to 31.
  EXPECT_EQ(after.hour, 0);
  EXPECT_EQ(after.second, 0);
  EXPECT_EQ(bios::ReadRealTimeClock(m).second, 0x31);
  dos::SetTime(m, 24, 0, 0, 0);  // refused
  EXPECT_EQ(dos::GetTime(m).hour, 0);
}

TEST(ClockTest, EachClockReadCostsMachineTime) {
  Machine m;
  dos::GetTime(m);
  bios::ReadRealTimeClock(m);
  EXPECT_EQ(m.timing.now, 2 * cost::clockRead);
}

}  // namespace
}  // namespace lector
