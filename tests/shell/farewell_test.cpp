// The farewell lines, centred for the 40 or 80 columns that the start text mode had, with the
// demo book's messages.
#include <gtest/gtest.h>

#include <string>

#include "book/chapter.h"
#include "book/messages.h"
#include "shell/end_of_run.h"
#include "shell_fixture.h"

namespace lector::test {
namespace {

// Loads the demo book's directory and messages into the reader, then writes the farewell in each
// text mode and reads the console rows back. The book directory has to be set before anything is
// loaded from it.
struct FarewellTest : ShellFixture {
  FarewellTest() {
    machine.dos.bookDirectory = LECTOR_DEMO_BOOK;
    LoadBookDirectory(reader);
    LoadMessageArea(reader);
  }
};

TEST_F(FarewellTest, EightyColumnsCentreOneLineAndFortyColumnsTwo) {
  const struct {
    int mode;
    // The indent is half of the columns left over, rounded down: 51 characters in 80 columns leave
    // 29, so 14 blanks; in 40 columns 23 characters get 8 and 27 get 6.
    std::string line1, line2;
  } cases[] = {
      {console::CO80, "              Gracias por su lectura. \xADVuelva a Lector 15 pronto!", ""},
      {console::CO40, "        Gracias por su lectura.", "      \xADVuelva a Lector 15 pronto!"},
  };
  for (const auto& c : cases) {
    console::TextMode(machine, c.mode);
    reader.state.startTextMode = static_cast<std::uint8_t>(c.mode);
    WriteFarewell(reader);
    EXPECT_EQ(console::TextScreenLine(machine.console, 0), c.line1) << c.mode;
    EXPECT_EQ(console::TextScreenLine(machine.console, 1), c.line2) << c.mode;
    EXPECT_EQ(console::WhereY(machine.console), c.mode == console::CO80 ? 3 : 4) << c.mode;
  }
}

}  // namespace
}  // namespace lector::test
