// The options a web page's query may set, and the names it may not.
#include <gtest/gtest.h>

#include "host/page_query.h"

namespace lector::host {
namespace {

TEST(PageQuery, OptionsOfThePcAndTheReadersOwnPass) {
  const PageArgs a = ArgsOfPageQuery(
      {{"adapter", "cga"}, {"no-mouse", ""}, {"dos", "/V  /DELAY=10"}, {"sb", "none"}});
  EXPECT_EQ(a.error, "");
  EXPECT_EQ(a.args, (std::vector<std::string>{"--adapter", "cga", "--no-mouse", "/V", "/DELAY=10",
                                              "--sb", "none"}));
}

TEST(PageQuery, OptionsAboutFilesAreRefused) {
  for (const char* name : {"book", "data", "printer", "script", "headless", "wav"}) {
    const PageArgs a = ArgsOfPageQuery({{"adapter", "ega"}, {name, "/datos"}});
    EXPECT_NE(a.error.find(name), std::string::npos) << name;
    EXPECT_EQ(a.args, (std::vector<std::string>{"--adapter", "ega"})) << name;
  }
}

}  // namespace
}  // namespace lector::host
