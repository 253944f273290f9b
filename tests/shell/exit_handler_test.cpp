// HexWord and the exit handler's two faces: the run-time error report and the start screen put
// back after a file that could not be opened.
#include <gtest/gtest.h>

#include <string>

#include "shell/exit_handler.h"
#include "shell/text_screen.h"
#include "shell_fixture.h"

namespace lector::test {
namespace {

// Calls HexWord and ExitHandler directly and reads their effects back from the machine: the rows
// of the text console, the state of the graphics and the exit code kept in dos. One call reports a
// run-time error with its address and reason, the other ends with a code alone. The second needs
// its steps in order, because the text screen has to be saved before graphics replace it.
TEST(HexWordTest, GivesFourUpperCaseDigitsMostSignificantFirst) {
  const struct {
    std::uint16_t value;
    const char* text;
  } cases[] = {{0, "0000"}, {0x00AF, "00AF"}, {0x1234, "1234"}, {0xFFFF, "FFFF"}, {0xBEEF, "BEEF"}};
  for (const auto& c : cases) EXPECT_EQ(HexWord(c.value), c.text);
}

using ExitHandlerTest = ShellFixture;

TEST_F(ExitHandlerTest, ARunTimeErrorIsReportedWithItsNumberAddressAndReason) {
  // The address goes in as one 32-bit value and is shown as its two halves: 0x12AB0034 gives 12AB,
  // a colon and 0034.
  ExitHandler(reader, 100, true, 0x12AB0034, "cap\xA1tulo 3 truncado");
  EXPECT_FALSE(machine.graph.active);
  EXPECT_FALSE(machine.graph.initialised);
  const console::Console& c = machine.console;
  EXPECT_EQ(console::TextScreenLine(c, 4), "");
  EXPECT_EQ(console::TextScreenLine(c, 5),
            reader.protectedTexts[ProtectedText::errorLabel] + "100 en 12AB:0034");
  EXPECT_EQ(console::TextScreenLine(c, 6), "cap\xA1tulo 3 truncado");
  EXPECT_EQ(console::TextScreenLine(c, 8), reader.protectedTexts[ProtectedText::errorAdvice1]);
  EXPECT_EQ(console::TextScreenLine(c, 10), reader.protectedTexts[ProtectedText::errorAdvice2]);
  EXPECT_EQ(console::TextScreenLine(c, 11), reader.protectedTexts[ProtectedText::errorAdvice3]);
  // Two empty texts would also be equal in the comparisons above, so this looks for a word that
  // must be there.
  EXPECT_NE(reader.protectedTexts[ProtectedText::errorAdvice1].find("DOS"), std::string::npos);
}

TEST_F(ExitHandlerTest, AFileThatCouldNotBeOpenedPutsTheStartScreenBack) {
  console::TextMode(machine, console::CO80);
  console::Write(machine, "C:\\>lector");
  reader.state.startCursorRow = 2;
  SaveTextScreen(reader);
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(machine.graph, driver, mode, "");
  ExitHandler(reader, 10, false, 0);
  EXPECT_FALSE(machine.graph.active);
  EXPECT_EQ(console::TextScreenLine(machine.console, 0), "C:\\>lector");
  EXPECT_EQ(machine.dos.exitCode, 10);
}

}  // namespace
}  // namespace lector::test
