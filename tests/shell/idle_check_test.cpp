// The idle check: the reference time, the poll counter and the turn of the day.
#include <gtest/gtest.h>

#include "shell/title_screen.h"
#include "shell_fixture.h"

namespace lector::test {
namespace {

// Sets the machine's time of day through the host and checks when IdleCheck answers true. The idle
// tests set a limit in seconds, take a reference and then move the clock, either by a new host
// start or by charged machine time. The poll counter decides which calls look at the clock, so two
// tests set it by hand.
constexpr std::int64_t kSecondNs = 1000000000;

struct IdleCheckTest : ShellFixture {
  void At(int h, int m, int s) {
    // Taking off the machine time already spent makes start plus elapsed time equal the wanted
    // time of day, 39510 seconds for 10:58:30.
    host.startNs = (h * 3600LL + m * 60 + s) * kSecondNs - machine.timing.now;
  }
};

TEST_F(IdleCheckTest, FiresOnceMoreThanTheIdleTimeHasPassed) {
  reader.state.idleSeconds = 300;
  At(10, 58, 30);
  TakeIdleReference(reader);
  At(11, 3, 30);
  EXPECT_FALSE(IdleCheck(reader));
  At(11, 3, 31);
  EXPECT_TRUE(IdleCheck(reader));
}

TEST_F(IdleCheckTest, ReadsTheClockOnlyWhenThePollCounterRunsOut) {
  reader.state.idleSeconds = 10;
  reader.pageScreen.clockPollsPerSecond = 3;
  At(9, 0, 0);
  TakeIdleReference(reader);
  reader.shell.idlePollCounter = 3;
  reader.shell.idleCheckNs = machine.timing.now;
  At(9, 1, 0);
  EXPECT_FALSE(IdleCheck(reader));
  EXPECT_FALSE(IdleCheck(reader));
  EXPECT_FALSE(IdleCheck(reader));
  EXPECT_TRUE(IdleCheck(reader));
  EXPECT_EQ(reader.shell.idlePollCounter, 3);
}

TEST_F(IdleCheckTest, APassStretchedByTheHostCountsAsTheClockReadsItsTimeHolds) {
  reader.state.idleSeconds = 10;
  reader.pageScreen.clockPollsPerSecond = 50000;
  At(9, 0, 0);
  TakeIdleReference(reader);
  reader.shell.idlePollCounter = 50000;
  reader.shell.idleCheckNs = machine.timing.now;
  // Eleven seconds at 50000 reads each are worth 550000 polls, more than the counter holds, so a
  // single call empties it.
  Charge(machine.timing, 11 * kSecondNs);
  EXPECT_FALSE(IdleCheck(reader));  // the counter runs out
  EXPECT_TRUE(IdleCheck(reader));
}

TEST_F(IdleCheckTest, TheTurnOfTheDayRenewsTheReference) {
  reader.state.idleSeconds = 300;
  At(23, 58, 0);
  TakeIdleReference(reader);
  // Six minutes after 23:58 the limit is exceeded, but the day has turned, so 0:04:00 becomes the
  // new reference; 0:08:59 is 299 seconds after it and 0:09:01 is 301.
  At(0, 4, 0);
  EXPECT_FALSE(IdleCheck(reader));
  At(0, 8, 59);
  EXPECT_FALSE(IdleCheck(reader));
  At(0, 9, 1);
  EXPECT_TRUE(IdleCheck(reader));
}

TEST_F(IdleCheckTest, TheClockMeasurementStartsTheMinuteAgainAndCountsTheReadsOfASecond) {
  At(10, 20, 45);
  MeasureClockSpeed(reader);
  const dos::DosTime t = dos::GetTime(machine);
  EXPECT_EQ(t.hour, 10);
  EXPECT_EQ(t.minute, 20);
  EXPECT_EQ(t.second, 1);
  // A clock read costs about 20 µs of machine time: some fifty thousand fit in a second.
  EXPECT_GT(reader.pageScreen.clockPollsPerSecond, 10000);
}

}  // namespace
}  // namespace lector::test
