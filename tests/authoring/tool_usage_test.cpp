// The tools' command lines: --help and --version answered with exit code 0 on standard output,
// a bad option named with exit code 2, and a missing argument answered with the usage.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "authoring/tool_commands.h"
#include "platform/version.h"

namespace lector {
namespace {

using Command = std::function<int(std::span<const std::string>, std::ostream&, std::ostream&)>;

// Holds the four command-line tools to one set of conventions by running each through the same
// checks. A Tool pairs the name expected in the output with the function to call, and RunTool
// catches the exit code and both streams in an Outcome, so no process is started.
struct Tool {
  std::string name;
  Command run;
};

const std::vector<Tool> kTools = {{"cpzbuild", RunCpzbuild},
                                  {"cpzdump", RunCpzdump},
                                  {"cpzinfo", RunCpzinfo},
                                  {"cpzexport", RunCpzexport}};

struct Outcome {
  int code;
  std::string out, err;
};

Outcome RunTool(const Tool& tool, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = tool.run(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(ToolUsage, HelpAndVersionAnswerOnStandardOutput) {
  for (const Tool& t : kTools) {
    const Outcome help = RunTool(t, {"--help"});
    EXPECT_EQ(help.code, 0) << t.name;
    // Position 0 makes rfind a prefix test: the usage must be the first thing printed.
    EXPECT_EQ(help.out.rfind("usage: " + t.name + " ", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--help, --version"), std::string::npos) << t.name;
    EXPECT_EQ(help.err, "");
    // The option counts even after a book argument, and the answer must come without that book
    // being opened.
    const Outcome version = RunTool(t, {"book", "--version"});
    EXPECT_EQ(version.code, 0) << t.name;
    EXPECT_EQ(version.out, t.name + " " + kVersion + "\n");
  }
}

TEST(ToolUsage, BadOptionsAndMissingArgumentsExitTwoWithTheUsage) {
  for (const Tool& t : kTools) {
    const Outcome bad = RunTool(t, {"book", "--frobnicate"});
    EXPECT_EQ(bad.code, 2) << t.name;
    // The complaint comes first and the usage follows on the next line, both on the error stream.
    EXPECT_EQ(bad.err.rfind(t.name + ": unknown option --frobnicate\nusage: " + t.name, 0), 0u)
        << bad.err;
    EXPECT_EQ(bad.out, "");
    const Outcome none = RunTool(t, {});
    EXPECT_EQ(none.code, 2) << t.name;
    // With no arguments there is no option to name, so the output starts with the usage itself.
    EXPECT_EQ(none.err.rfind("usage: " + t.name + " ", 0), 0u) << none.err;
  }
}

}  // namespace
}  // namespace lector
