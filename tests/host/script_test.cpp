// The script language: every command, one event per idle point, and errors naming the line.
#include <gtest/gtest.h>

#include "host/headless/script.h"

namespace lector::host {
namespace {

// Gives ParseScript a source text and a 640x480 screen, then checks the events or the error. Good
// lines become events in source order; one bad line gives an error and no events, even when the
// lines before it were good.
TEST(ScriptTest, ParsesEachCommandIntoItsEvents) {
  const auto r = ParseScript(
      "# a comment\n"
      "key PgDn\n"
      "keys a ShiftF2 Esc\n"
      "text sí\n"
      "click 10 20 right\n"
      "move 5 6\n"
      "wait 250\n"
      "snap out.png\n"
      "state out.json\n",
      {640, 480});
  ASSERT_EQ(r.error, "");
  // Eight commands make ten events: text gives one for each of its two letters and click gives a
  // press and a release, while keys puts its three keys in one.
  ASSERT_EQ(r.events.size(), 10u);
  EXPECT_EQ(r.events[0].keys.size(), 1u);
  EXPECT_EQ(r.events[0].keys[0].ch, 0);
  EXPECT_EQ(r.events[0].keys[0].scan, 81);
  EXPECT_EQ(r.events[1].keys.size(), 3u);
  EXPECT_EQ(r.events[2].keys[0].ch, 's');
  EXPECT_EQ(r.events[3].keys[0].ch, 0xA1);  // í in code page 437
  EXPECT_EQ(r.events[4].kind, EventKind::press);
  EXPECT_EQ(r.events[4].button, 2);
  EXPECT_EQ(r.events[5].kind, EventKind::release);
  EXPECT_EQ(r.events[6].kind, EventKind::move);
  EXPECT_EQ(r.events[7].ms, 250);
  EXPECT_EQ(r.events[8].file, "out.png");
  EXPECT_EQ(r.events[9].kind, EventKind::state);
}

TEST(ScriptTest, ABadLineIsReportedWithItsNumber) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"key PgDn\nkey Nope\n", "2: "},
      {"jump 3\n", "1: "},
      {"wait -1\n", "1: "},
      {"click 1\n", "1: "},
      {"click 1 2 middle\n", "1: "},
      {"\n\nsnap\n", "3: "},
      {"key A B\n", "1: "},
      // A wait longer than a day and a position off the screen.
      {"wait 9223372036854775807\n", "1: wait takes"},
      {"wait 86400001\n", "1: wait takes"},
      {"key a\nclick 640 10\n", "2: the position is not on the screen (640x480)"},
      {"move 10 480\n", "1: the position is not on the screen"},
  };
  for (const auto& [source, prefix] : cases) {
    const auto r = ParseScript(source, {640, 480});
    // Searching backwards from position 0 can match only there, so this tests how the error
    // begins.
    EXPECT_EQ(r.error.rfind(prefix, 0), 0u) << source << " gave " << r.error;
    EXPECT_TRUE(r.events.empty());
  }
}

}  // namespace
}  // namespace lector::host
