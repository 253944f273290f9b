// The headless host: one input event per input wait, nothing during drawing or pauses, exact
// waits, snapshots and state at input waits, and the end of the run when the script is used up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/headless/headless_host.h"
#include "host/host_stop.h"
#include "platform/machine.h"

namespace lector::host {
namespace {

std::vector<ScriptEvent> Parse(const std::string& source) {
  auto r = ParseScript(source, {640, 480});
  EXPECT_EQ(r.error, "");
  return r.events;
}

TEST(HeadlessHostTest, DeliversOneInputEventPerInputWaitAndAKeyOnlyOnceTheLastIsTaken) {
  Machine m;
  HeadlessHost host(Parse("key a\nkey b\nmove 3 4\nkeys c d\nkey e\n"), 0);
  m.host = &host;
  IdlePoint(m, IdleKind::input);
  EXPECT_EQ(m.console.keyboard.size(), 1u);
  IdlePoint(m, IdleKind::input);  // a is still waiting: b waits for it
  EXPECT_EQ(m.console.keyboard.size(), 1u);
  console::ReadKey(m);
  IdlePoint(m, IdleKind::input);
  EXPECT_EQ(m.console.keyboard.size(), 1u);
  IdlePoint(m, IdleKind::input);  // the pointer does not wait for the keyboard
  EXPECT_EQ(m.mouse.x, 3);
  EXPECT_EQ(m.mouse.y, 4);
  console::ReadKey(m);
  IdlePoint(m, IdleKind::input);  // type-ahead: both at once
  EXPECT_EQ(m.console.keyboard.size(), 2u);
  console::ReadKey(m);
  IdlePoint(m, IdleKind::input);
  EXPECT_EQ(m.console.keyboard.size(), 1u);
}

TEST(HeadlessHostTest, NothingArrivesWhileTheProgramDrawsOrPauses) {
  Machine m;
  const std::string file = testing::TempDir() + "pause_snap.png";
  std::filesystem::remove(file);
  HeadlessHost host(Parse("snap " + file + "\nkey a\n"), 0);
  m.host = &host;
  m.graph.adapter = graph::Adapter::vga;
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(m.graph, driver, mode, "");
  for (int i = 0; i < 200; ++i) graph::Bar(m.graph, 0, 0, 639, 479);  // a second of drawing
  console::Delay(m, 1000);
  EXPECT_TRUE(m.console.keyboard.empty());
  EXPECT_FALSE(std::filesystem::exists(file));
  IdlePoint(m, IdleKind::input);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(m.console.keyboard.size(), 1u);
}

TEST(HeadlessHostTest, AWaitStartedInAPausePassesThroughBothKinds) {
  Machine m;
  HeadlessHost host(Parse("wait 1000\nkey x\n"), 0);
  m.host = &host;
  console::Delay(m, 600);  // the wait starts at its first pass, a millisecond in
  while (m.console.keyboard.empty()) IdlePoint(m, IdleKind::input);
  EXPECT_EQ(m.timing.now, 1'001'000'000);
}

TEST(HeadlessHostTest, AWaitEndsExactlyAfterItsTimeAtAnInputWait) {
  Machine m;
  HeadlessHost host(Parse("wait 1500\nkey x\n"), 0);
  m.host = &host;
  const std::int64_t start = m.timing.now + cost::idlePass;  // the wait starts at the idle point
  int passes = 0;
  while (m.console.keyboard.empty()) {
    IdlePoint(m, IdleKind::input);
    ++passes;
  }
  EXPECT_EQ(m.timing.now - start, 1'500'000'000);
  EXPECT_LT(passes, 2000);  // long waits take long passes
}

TEST(HeadlessHostTest, AUsedUpScriptEndsTheRunOnlyAtAnInputWait) {
  Machine m;
  HeadlessHost host({}, 0);
  m.host = &host;
  IdlePoint(m, IdleKind::pause);
  try {
    IdlePoint(m, IdleKind::input);
    FAIL() << "the run did not end";
  } catch (const HostStop& stop) {
    EXPECT_EQ(stop.exitCode, 3);
    EXPECT_EQ(stop.message, "script ended");
  }
}

TEST(HeadlessHostTest, StateIsTakenAtTheIdlePointWithTheVirtualClock) {
  Machine m;
  const std::string file = testing::TempDir() + "state_test.json";
  HeadlessHost host(Parse("wait 61000\nstate " + file + "\nkey a\n"), 23 * 3600LL * 1'000'000'000);
  m.host = &host;
  m.dos.clockOffsetNs = 2'000'000'000;
  while (m.console.keyboard.empty()) IdlePoint(m, IdleKind::input);
  std::ifstream in(file);
  std::stringstream json;
  json << in.rdbuf();
  EXPECT_NE(json.str().find("\"clock\": \"23:01:03\""), std::string::npos) << json.str();
  EXPECT_NE(json.str().find("\"textMode\": true"), std::string::npos);
}

}  // namespace
}  // namespace lector::host
