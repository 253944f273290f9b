// The headless host: one input event per idle point, exact waits, snapshots and state at idle
// points, and the end of the run when the script is used up.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/headless/headless_host.h"
#include "host/host_stop.h"
#include "platform/machine.h"

namespace lector::host {
namespace {

std::vector<ScriptEvent> Parse(const std::string& source) {
  auto r = ParseScript(source);
  EXPECT_EQ(r.error, "");
  return r.events;
}

TEST(HeadlessHostTest, DeliversOneInputEventPerIdlePoint) {
  Machine m;
  HeadlessHost host(Parse("key a\nkey b\nmove 3 4\n"), 0);
  m.host = &host;
  IdlePoint(m, IdleKind::input);
  EXPECT_EQ(m.console.keyboard.size(), 1u);
  IdlePoint(m, IdleKind::input);
  EXPECT_EQ(m.console.keyboard.size(), 2u);
  EXPECT_EQ(m.mouse.x, 0);
  IdlePoint(m, IdleKind::input);
  EXPECT_EQ(m.mouse.x, 3);
  EXPECT_EQ(m.mouse.y, 4);
}

TEST(HeadlessHostTest, NothingArrivesWhileTheProgramDraws) {
  Machine m;
  HeadlessHost host(Parse("key a\n"), 0);
  m.host = &host;
  m.graph.adapter = graph::Adapter::vga;
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(m.graph, driver, mode, "");
  for (int i = 0; i < 200; ++i) graph::Bar(m.graph, 0, 0, 639, 479);  // a second of drawing
  EXPECT_TRUE(m.console.keyboard.empty());
  IdlePoint(m, IdleKind::pause);
  EXPECT_EQ(m.console.keyboard.size(), 1u);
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
