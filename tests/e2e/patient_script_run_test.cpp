// Scripts without waits: every key reaches the reader where it waits for one, state files show
// the page as drawn, and a script used up on the title screen ends the run at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_lector.h"

namespace lector::e2e {
namespace {

struct Step {
  const char* key;
  std::vector<std::string> expect;  // members of the state file taken after the key
};

TEST(PatientScriptRunTest, KeysWithoutWaitsEachReachThePageTheyAskFor) {
  // The demo's last page, 71, lies in its last chapter, 8; page 0's first entry leads to page 1.
  const std::vector<Step> steps = {
      {"Enter", {Field("currentPage", -1)}},
      {"PgDn", {Field("currentPage", 0), Field("menuMode", 2)}},
      {"End", {Field("currentPage", 71), Field("loadedChapter", 8), Field("menuMode", 0)}},
      {"Home", {Field("currentPage", 1), Field("loadedChapter", 1)}},
      {"U", {Field("currentPage", 0), Field("menuMode", 2)}},
      {"Enter", {Field("currentPage", 1), Field("menuMode", 0)}},
      {"Z", {"\"focusMode\": true"}},
      {"T", {Field("menuMode", 20)}},
      {"Esc", {Field("menuMode", 0), "\"leaveRequested\": false"}},
      {"Esc", {"\"leaveRequested\": true", Field("currentPage", 1)}},
  };
  for (const char* adapter : {"vga", "ega", "cga", "hercules"}) {
    const auto dir = DemoBookDir(std::string("patient_") + adapter);
    std::string script;
    for (std::size_t i = 0; i < steps.size(); ++i)
      script += std::string("key ") + steps[i].key + "\nstate " + std::to_string(i) + ".json\n";
    const RunResult r =
        RunLector(dir, std::string("--script script.txt --adapter ") + adapter, script);
    EXPECT_EQ(r.exitCode, 3) << adapter << r.err;  // used up on the title screen
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const std::string state = ReadFile(dir / (std::to_string(i) + ".json"));
      for (const std::string& member : steps[i].expect)
        EXPECT_TRUE(Has(state, member))
            << adapter << " after key " << i << " " << steps[i].key << ": " << member << "\n"
            << state;
    }
  }
}

TEST(PatientScriptRunTest, AScriptUsedUpOnTheTitleScreenEndsTheRunAtOnce) {
  // vga and ega animate the lighthouse; cga does not; without a mouse the title screen waits
  // for the keyboard alone. The title screen sets the clock to the minute and measures a second.
  for (const char* args : {"--adapter vga", "--adapter ega", "--adapter cga", "--no-mouse"}) {
    const auto dir = DemoBookDir("title_end");
    const RunResult r =
        RunLector(dir, std::string("--script script.txt --state-on-exit end.json ") + args,
                  "# nothing but the title screen\n");
    EXPECT_EQ(r.exitCode, 3) << args;
    EXPECT_NE(r.err.find("script ended"), std::string::npos) << args << r.err;
    const std::string state = ReadFile(dir / "end.json");
    EXPECT_TRUE(Has(state, "\"clock\": \"10:00:01\"") || Has(state, "\"clock\": \"10:00:02\""))
        << args << state;
  }
}

}  // namespace
}  // namespace lector::e2e
