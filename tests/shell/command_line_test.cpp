// The reader's own command-line options, upper-cased, each parameter tested against every rule.
#include <gtest/gtest.h>

#include <string>

#include "shell/command_line.h"
#include "shell_fixture.h"

namespace lector::test {
namespace {

using CommandLineTest = ShellFixture;

// Passes single parameters to ApplyParameter, and at the end a whole command line to
// ReadCommandLine, then reads the outcome from the reader's state and the vga flag. Options work
// in either case. A delay that is too small, too large, empty or not a number gives 300 seconds;
// 65535 is still accepted.
TEST_F(CommandLineTest, TheIdleDelayIsTheValueFromTenUpElseThreeHundredSeconds) {
  const struct {
    const char* parameter;
    int seconds;
  } cases[] = {{"/DELAY=9", 300}, {"/DELAY=abc", 300},   {"/DELAY=10", 10},      {"/delay=20", 20},
               {"/DELAY=", 300},  {"/DELAY=70000", 300}, {"/DELAY=65535", 65535}};
  for (const auto& c : cases) {
    bool vga = false;
    // No case expects 1, so each parameter has to write the delay itself, a bad value included.
    reader.state.idleSeconds = 1;
    ApplyParameter(reader, c.parameter, vga);
    EXPECT_EQ(reader.state.idleSeconds, c.seconds) << c.parameter;
  }
}

TEST_F(CommandLineTest, TheNotesDirectoryEndsWithOneBackslash) {
  const struct {
    const char* parameter;
    // The backslash is added only where it is absent, and the path is upper-cased with the option.
    const char* directory;
  } cases[] = {{"/NOTAS=C:\\NOTAS", "C:\\NOTAS\\"},
               {"/NOTAS=C:\\NOTAS\\", "C:\\NOTAS\\"},
               {"/notas=d:\\mis", "D:\\MIS\\"}};
  for (const auto& c : cases) {
    bool vga = false;
    ApplyParameter(reader, c.parameter, vga);
    EXPECT_EQ(reader.state.notesDirectory, c.directory) << c.parameter;
  }
}

TEST_F(CommandLineTest, WholeAndPrefixRulesMatchAsTheyShouldAndOthersHaveNoEffect) {
  bool vga = false;
  // /V must match whole, so /VX does nothing, while /NOSONIDO below works as /NOSON does.
  ApplyParameter(reader, "/VX", vga);
  EXPECT_FALSE(vga);
  ApplyParameter(reader, "/v", vga);
  EXPECT_TRUE(vga);
  ApplyParameter(reader, "/NOSONIDO", vga);
  EXPECT_FALSE(reader.state.soundEnabled);
  ApplyParameter(reader, "/X", vga);
  EXPECT_EQ(reader.state.idleSeconds, 300);
}

TEST_F(CommandLineTest, EveryParameterOfTheCommandLineIsRead) {
  machine.dos.parameters = {"/delay=45", "/V", "/NOSON"};
  EXPECT_TRUE(ReadCommandLine(reader));
  EXPECT_EQ(reader.state.idleSeconds, 45);
  EXPECT_FALSE(reader.state.soundEnabled);
}

}  // namespace
}  // namespace lector::test
