// The bookmark, the index list and the style list seen from the user's side on the demo book: a
// page marked in one run is offered by the next, B removes the mark and V jumps to it; the
// index and the style lists open over the page, follow or choose an entry, and close with Esc.
#include <gtest/gtest.h>

#include <string>

#include "run_lector.h"

namespace lector::e2e {
namespace {

std::string RunStates(const std::filesystem::path& dir, const std::string& args,
                      const std::string& script) {
  const RunResult r = RunLector(dir, "--script script.txt " + args, Paced(script));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return r.err;
}

TEST(BookmarkRunTest, AMarkedPageIsOfferedByTheNextRunAndBAndVWorkOnIt) {
  const auto dir = DemoBookDir("bookmark_resume");
  RunStates(dir, "",
            "key Enter\nkey Home\nkey PgDn\nkey PgDn\nkey S\nstate marked.json\n"
            "key Esc\nkey Esc\n");
  EXPECT_TRUE(Has(ReadFile(dir / "marked.json"), Field("bookmarkPage", 3)));

  // S accepts: reading starts at the marked page.
  RunStates(dir, "", "key Enter\nkey S\nstate resumed.json\nkey Esc\nkey Esc\n");
  const std::string resumed = ReadFile(dir / "resumed.json");
  EXPECT_TRUE(Has(resumed, Field("currentPage", 3))) << resumed;
  EXPECT_TRUE(Has(resumed, Field("bookmarkPage", 3)));

  // Any other answer starts at the first page and keeps the mark; V jumps to it, B removes it,
  // and V then stays where it is.
  RunStates(dir, "",
            "key Enter\nkey N\nstate declined.json\nkey V\nstate jumped.json\n"
            "key B\nstate removed.json\nkey Home\nkey V\nstate stayed.json\nkey Esc\nkey Esc\n");
  const std::string declined = ReadFile(dir / "declined.json");
  EXPECT_TRUE(Has(declined, Field("currentPage", -1))) << declined;
  EXPECT_TRUE(Has(declined, Field("bookmarkPage", 3)));
  EXPECT_TRUE(Has(ReadFile(dir / "jumped.json"), Field("currentPage", 3)));
  const std::string removed = ReadFile(dir / "removed.json");
  EXPECT_TRUE(Has(removed, Field("bookmarkPage", -100)));
  EXPECT_TRUE(Has(removed, Field("currentPage", 3)));
  EXPECT_TRUE(Has(ReadFile(dir / "stayed.json"), Field("currentPage", 1)));

  // Without a mark nothing is asked: the first key after the title screen pages on at once.
  RunStates(dir, "", "key Enter\nkey PgDn\nstate plain.json\nkey Esc\nkey Esc\n");
  const std::string plain = ReadFile(dir / "plain.json");
  EXPECT_TRUE(Has(plain, Field("currentPage", 0))) << plain;
  EXPECT_TRUE(Has(plain, Field("bookmarkPage", -100)));
}

TEST(BookmarkRunTest, TheIndexListFollowsAnEntryAndIAgainGoesToTheFirstPage) {
  for (const std::string adapter : {"vga", "cga"}) {
    const auto dir = DemoBookDir("index_list_" + adapter);
    RunStates(dir, "--adapter " + adapter,
              "key Enter\nkey Home\nkey I\nstate open.json\nsnap index_" + adapter +
                  ".png\nkey Down\nkey Enter\nstate followed.json\n"
                  "key I\nstate reopened.json\nkey I\nstate first.json\n"
                  "key I\nkey Esc\nstate closed.json\nkey Esc\nkey Esc\n");
    const std::string open = ReadFile(dir / "open.json");
    EXPECT_TRUE(Has(open, Field("menuMode", 4))) << open;
    EXPECT_TRUE(Has(open, Field("entryCount", 20)));
    EXPECT_TRUE(Has(open, Field("selectedEntry", 1)));
    EXPECT_TRUE(Has(open, Field("currentPage", 1)));
    // The second entry of the demo's index leads to page 2.
    EXPECT_TRUE(Has(ReadFile(dir / "followed.json"), Field("currentPage", 2)));
    // The list opens at the entry last followed; I in the list goes to page −1 and starts the
    // next list at its first entry again.
    EXPECT_TRUE(Has(ReadFile(dir / "reopened.json"), Field("selectedEntry", 2)));
    EXPECT_TRUE(Has(ReadFile(dir / "first.json"), Field("currentPage", -1)));
    const std::string closed = ReadFile(dir / "closed.json");
    EXPECT_TRUE(Has(closed, Field("currentPage", -1))) << closed;
    EXPECT_TRUE(Has(closed, "\"leaveRequested\": false"));
    EXPECT_FALSE(Has(closed, Field("menuMode", 4)));
  }
}

TEST(BookmarkRunTest, TheStyleListChoosesTheStyleOfThePagesAndEscClosesIt) {
  for (const std::string adapter : {"vga", "cga"}) {
    const auto dir = DemoBookDir("style_list_" + adapter);
    RunStates(dir, "--adapter " + adapter,
              "key Enter\nkey Home\nkey T\nstate open.json\nsnap style_" + adapter +
                  ".png\nkey Up\nkey Enter\nstate chosen.json\n"
                  "key T\nkey Esc\nstate closed.json\nkey Esc\nkey Esc\n");
    const std::string open = ReadFile(dir / "open.json");
    EXPECT_TRUE(Has(open, Field("menuMode", 20))) << open;
    EXPECT_TRUE(Has(open, Field("entryCount", 8)));
    // The demo's first page is in style 0, the sixth entry.
    EXPECT_TRUE(Has(open, Field("selectedEntry", 6)));
    // Up: the fifth entry, style 10 on every screen; the page is drawn again in it.
    const std::string chosen = ReadFile(dir / "chosen.json");
    EXPECT_TRUE(Has(chosen, Field("currentTextStyle", 10))) << chosen;
    EXPECT_TRUE(Has(chosen, Field("currentPage", 1)));
    EXPECT_FALSE(Has(chosen, Field("menuMode", 20)));
    const std::string closed = ReadFile(dir / "closed.json");
    EXPECT_TRUE(Has(closed, "\"leaveRequested\": false")) << closed;
    EXPECT_FALSE(Has(closed, Field("menuMode", 20)));
    EXPECT_TRUE(Has(closed, Field("currentTextStyle", 10)));
  }
}

}  // namespace
}  // namespace lector::e2e
