// The latch of short clicks: a press and release in one pump are seen through one input wait; a
// longer click is passed on as it comes.
#include <gtest/gtest.h>

#include "host/click_latch.h"

namespace lector::host {
namespace {

// One idle point of the host: the latch around a pump that brings the given events.
struct Pump {
  ClickLatch latch;
  mouse::Mouse mouse;
  void At(IdleKind kind, std::initializer_list<int> events) {  // +bit press, -bit release
    BeginPump(latch, mouse, kind);
    for (const int e : events) {
      if (e > 0)
        PressButton(latch, mouse, e);
      else
        ReleaseButton(latch, mouse, -e);
    }
    EndPump(latch, kind);
  }
};

TEST(ClickLatchTest, AClickWithinOnePumpIsSeenThroughOneInputWait) {
  Pump p;
  p.At(IdleKind::input, {1, -1});
  EXPECT_EQ(p.mouse.buttons, 1);  // what the program reads after this wait
  p.At(IdleKind::input, {});
  EXPECT_EQ(p.mouse.buttons, 0);
}

TEST(ClickLatchTest, AClickInAPauseWaitsForAnInputWaitBeforeItsRelease) {
  Pump p;
  p.At(IdleKind::pause, {2, -2});
  p.At(IdleKind::pause, {});
  EXPECT_EQ(p.mouse.buttons, 2);
  p.At(IdleKind::input, {});
  EXPECT_EQ(p.mouse.buttons, 2);  // the program now looks, and sees it down
  p.At(IdleKind::input, {});
  EXPECT_EQ(p.mouse.buttons, 0);
}

TEST(ClickLatchTest, ALongerClickAndAFocusLossPassAsTheyCome) {
  Pump p;
  p.At(IdleKind::input, {1});
  p.At(IdleKind::input, {2, -1});
  EXPECT_EQ(p.mouse.buttons, 2);  // the left button went down in an earlier pump
  ReleaseAll(p.latch, p.mouse);
  EXPECT_EQ(p.mouse.buttons, 0);
  p.At(IdleKind::input, {1, -1, 1});
  p.At(IdleKind::input, {});
  EXPECT_EQ(p.mouse.buttons, 1);  // pressed again in the same pump: still down
}

}  // namespace
}  // namespace lector::host
