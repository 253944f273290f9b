// The mouse driver: reset with and without a driver, ranges and clamping, the idle point of a
// poll.
#include <gtest/gtest.h>

#include "fake_host.h"
#include "platform/machine.h"

namespace lector::mouse {
namespace {

using testing_support::FakeHost;

TEST(MouseTest, ResetReportsTheDriverAndCentresTheDefaultRange) {
  Machine m;
  SetMouseHorizontalRange(m.mouse, 8, 100);
  m.mouse.x = 5;
  const ResetResult r = ResetMouse(m.mouse);
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(r.buttons, 2);
  EXPECT_EQ(m.mouse.x, 320);
  EXPECT_EQ(m.mouse.y, 100);
  EXPECT_EQ(m.mouse.minX, 0);
  EXPECT_EQ(m.mouse.maxX, 639);
}

TEST(MouseTest, WithoutADriverResetReportsNothingAndTheFunctionsDoNothing) {
  Machine m;
  FakeHost host(m);
  m.mouse.installed = false;
  m.mouse.x = 700;
  m.mouse.buttons = 1;
  const ResetResult r = ResetMouse(m.mouse);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.buttons, 0);
  SetMousePosition(m.mouse, 10, 10);
  EXPECT_EQ(m.mouse.x, 700);
  EXPECT_EQ(GetMouseState(m).buttons, 0);
  EXPECT_EQ(host.inputIdles, 0);
}

TEST(MouseTest, ReadingClampsToTheRangesGivenEitherWayRound) {
  Machine m;
  FakeHost host(m);
  ResetMouse(m.mouse);
  SetMouseHorizontalRange(m.mouse, 631, 8);
  SetMouseVerticalRange(m.mouse, 0, 349);
  EXPECT_EQ(m.mouse.minX, 8);
  EXPECT_EQ(m.mouse.maxX, 631);
  m.mouse.x = 700;  // the host moved the pointer
  m.mouse.y = -3;
  m.mouse.buttons = 2;
  const MouseState s = GetMouseState(m);
  EXPECT_EQ(s.x, 631);
  EXPECT_EQ(s.y, 0);
  EXPECT_EQ(s.buttons, 2);
  EXPECT_EQ(host.inputIdles, 0);  // a poll, as a key check is: the loop around it waits
}

TEST(MouseTest, SettingThePositionClampsItAndAsksTheHostToMoveItsPointer) {
  Machine m;
  ResetMouse(m.mouse);
  m.mouse.moveRequested = false;
  SetMousePosition(m.mouse, 1000, 150);
  EXPECT_EQ(m.mouse.x, 639);
  EXPECT_EQ(m.mouse.y, 150);
  EXPECT_TRUE(m.mouse.moveRequested);
}

}  // namespace
}  // namespace lector::mouse
