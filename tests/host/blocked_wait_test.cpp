// A real-time host that blocks while the program only waits keeps machine time with real time and
// the reader's idle timeout where it would be without blocking; loops that pause between their
// input checks are never blocked. Real time here is a fake clock that blocks and sleeps advance.
#include <gtest/gtest.h>

#include <optional>

#include "host/real_time.h"
#include "host/wait_watch.h"
#include "platform/machine.h"
#include "reader/reader.h"
#include "shell/commands.h"
#include "shell/reader_screen.h"

namespace lector::host {
namespace {

constexpr std::int64_t kMsNs = 1'000'000;
constexpr std::int64_t kSecondNs = 1000 * kMsNs;

// Blocks as the window host does: when the program only waits, for the longest block at most,
// or until the key it was given is due.
class BlockingHost : public HostPort {
 public:
  explicit BlockingHost(Machine& m) {
    pace_.Start(m, nullptr, {[this] { return realNs; }, [this](std::int64_t ns) { realNs += ns; }});
  }
  void Idle(Machine& m, IdleKind kind) override {
    ++idlePoints;
    if (idlePoints > 1'000'000) throw std::runtime_error("spun instead of blocking");
    const bool arrived = keyAtNs && realNs >= *keyAtNs;
    if (arrived) {
      console::PushKey(m.console, {'x', 0x2D});
      keyAtNs.reset();
    }
    if (OnlyWaiting(watch_, m, kind, arrived))
      pace_.Block(m, kLongestBlockNs, [this](std::int64_t ns) {
        ++blocks;
        realNs += keyAtNs ? std::clamp(*keyAtNs - realNs, std::int64_t{0}, ns) : ns;
      });
    LeaveIdlePoint(watch_, m, kind);
  }
  HostTime Clock(const Machine&) const override {
    return {1996, 1, 1, 9 * 3600 * kSecondNs + realNs};
  }

  std::int64_t realNs = 0;
  std::optional<std::int64_t> keyAtNs;  // real time when a key comes
  int idlePoints = 0, blocks = 0;

 private:
  RealTimePace pace_;
  WaitWatch watch_;
};

TEST(BlockedWaitTest, AKeyWaitBlocksUntilTheKeyAndMachineTimeFollowsRealTime) {
  Machine m;
  BlockingHost host(m);
  m.host = &host;
  host.keyAtNs = 10 * kSecondNs + 3 * kMsNs;
  EXPECT_EQ(console::ReadKey(m), 'x');
  EXPECT_EQ(host.realNs, 10 * kSecondNs + 3 * kMsNs);  // woken by the key, not later
  EXPECT_NEAR(static_cast<double>(m.timing.now), static_cast<double>(host.realNs), 1.0 * kMsNs);
  EXPECT_LE(host.blocks, 10 * kSecondNs / kLongestBlockNs + 2);
  EXPECT_LT(host.idlePoints, 2 * host.blocks + 5);
}

TEST(BlockedWaitTest, ALoopThatPausesBetweenItsInputChecksKeepsItsPace) {
  Machine m;
  BlockingHost host(m);
  m.host = &host;
  // A cursor blinking every 200 ms: an input check, then ten pauses of 20 ms.
  int blinks = 0;
  while (host.realNs < 2 * kSecondNs) {
    IdlePoint(m, IdleKind::input);
    console::Delay(m, 200);
    ++blinks;
  }
  EXPECT_EQ(host.blocks, 0);
  EXPECT_EQ(blinks, 10);
  // A loop that busy-waits 10 ms between its input checks.
  for (int pass = 0; pass < 20; ++pass) {
    IdlePoint(m, IdleKind::input);
    Charge(m.timing, 100'000 * cost::loopPass);
  }
  EXPECT_EQ(host.blocks, 0);
  // An animation drawing between its input checks, with only a short busy-wait.
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(m.graph, driver, mode, "");
  for (int frame = 0; frame < 20; ++frame) {
    graph::PutPixel(m.graph, frame, 0, 15);
    IdlePoint(m, IdleKind::input);
  }
  EXPECT_EQ(host.blocks, 0);
}

TEST(BlockedWaitTest, TheIdleTimeoutFiresWhenItWouldWithoutBlocking) {
  Machine m;
  BlockingHost host(m);
  m.host = &host;
  Reader reader{m};
  m.dos.bookDirectory = testing::TempDir();
  EnterReaderScreen(reader, graph::Adapter::vga, graph::VGAMed);
  reader.state.idleSeconds = 10;
  reader.pageScreen.clockPollsPerSecond = 50000;  // a clock read every second of waiting
  const std::int64_t start = host.realNs;
  std::int16_t page = 1;
  bool leave = false;
  RunCommands(reader, page, leave);
  EXPECT_TRUE(leave);
  // More than ten whole seconds on the clock, seen at the next of its reads once a second.
  EXPECT_GE(host.realNs - start, 11 * kSecondNs);
  EXPECT_LE(host.realNs - start, 12 * kSecondNs + kLongestBlockNs);
  EXPECT_NEAR(static_cast<double>(m.timing.now), static_cast<double>(host.realNs), 1.0 * kMsNs);
  EXPECT_GT(host.blocks, 200);
  EXPECT_LT(host.idlePoints, 2 * host.blocks + 100);
}

}  // namespace
}  // namespace lector::host
