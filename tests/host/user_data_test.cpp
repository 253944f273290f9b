// The user folder of a book: --data, $XDG_DATA_HOME, $HOME, and the error without any of them.
#include <gtest/gtest.h>

#include "host/options.h"
#include "host/user_data.h"

namespace lector::host {
namespace {

// Checks which folder UserDataFolder picks from parsed options, an environment filled in by hand
// and a callback giving the book's name. A --data value wins; otherwise an absolute xdgDataHome is
// used, then home, and with neither the result is an error.
TEST(UserDataFolderTest, ComesFromTheOptionOrTheEnvironment) {
  struct Case {
    std::vector<std::string> args;
    UserEnvironment env;
    std::string folder;  // empty: none, the book directory
    bool named;          // the book's name was asked for
  };
  // A relative xdgDataHome is passed over for home. The word "book" alone gives the empty folder,
  // while "./book" is an ordinary path.
  const Case cases[] = {
      {{}, {"/x/data", "/home/u"}, "/x/data/lector/15-abcd0123", true},
      {{}, {"", "/home/u"}, "/home/u/.local/share/lector/15-abcd0123", true},
      {{}, {"relative/data", "/home/u"}, "/home/u/.local/share/lector/15-abcd0123", true},
      {{"--data", "mine"}, {"", ""}, "mine", false},
      {{"--data", "book"}, {"/x/data", "/home/u"}, "", false},
      {{"--data", "./book"}, {"", ""}, "./book", false},
  };
  for (const Case& c : cases) {
    // args[1] is the --data value, read only when there are arguments.
    SCOPED_TRACE(c.args.empty() ? c.env.xdgDataHome : c.args[1]);
    const OptionsResult parsed = ParseHostOptions(c.args);
    ASSERT_EQ(parsed.error, "");
    bool named = false;
    const DataFolder d = UserDataFolder(parsed.options, c.env, [&] {
      named = true;
      return std::string("15-abcd0123");
    });
    EXPECT_EQ(d.error, "");
    EXPECT_EQ(d.folder, c.folder);
    EXPECT_EQ(named, c.named);
  }
}

TEST(UserDataFolderTest, WithoutAnAbsoluteHomeSaysHowToChooseOne) {
  // Relative paths must fail just as empty ones do.
  for (const UserEnvironment& env : {UserEnvironment{"", ""}, UserEnvironment{"data", "home"}}) {
    const DataFolder d = UserDataFolder(HostOptions{}, env, [] { return std::string("x"); });
    EXPECT_EQ(d.folder, "");
    EXPECT_NE(d.error.find("--data DIR"), std::string::npos) << d.error;
  }
}

}  // namespace
}  // namespace lector::host
