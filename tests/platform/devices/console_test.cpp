// The text screen: writing with wrap and scroll, the control bytes, clearing, colours, the
// 40-column modes and the transcript.
#include <gtest/gtest.h>

#include "platform/machine.h"

namespace lector::console {
namespace {

// Writes to an emulated text screen and checks the resulting lines, cursor, attributes and
// transcript. Screen memory holds two bytes per cell, the character and then its attribute, row
// after row at the current column count. This helper and TextScreenLine count rows and columns
// from 0, while GotoXY, WhereX and WhereY count from 1.
std::uint8_t AttrAt(const Console& c, int x, int y) {
  return c.memory[static_cast<std::size_t>((y * c.columns + x) * 2 + 1)];
}

TEST(ConsoleTest, WritingWrapsAtTheLineEndAndScrollsAtTheBottom) {
  Machine m;
  TextMode(m, CO80);
  Write(m, "top");
  GotoXY(m.console, 79, 25);
  // "a" and "b" fill columns 79 and 80 of the last row; "c" wraps, which scrolls the screen, so
  // the row just written moves up to index 23.
  Write(m, "abc");
  EXPECT_EQ(TextScreenLine(m.console, 23), std::string(78, ' ') + "ab");
  EXPECT_EQ(TextScreenLine(m.console, 24), "c");
  EXPECT_EQ(TextScreenLine(m.console, 0), "");  // "top" scrolled away
  EXPECT_EQ(WhereX(m.console), 2);
  EXPECT_EQ(WhereY(m.console), 25);
}

TEST(ConsoleTest, ControlBytesMoveTheCursorAsTheDosConsoleDoes) {
  Machine m;
  TextMode(m, CO80);
  // The backspace steps back onto "b" without erasing it and X overwrites it. After "Z" the bare
  // LF goes down from column 1, so Y lands there.
  Write(m, "ab\bX\r\nZ\nY");
  EXPECT_EQ(TextScreenLine(m.console, 0), "aX");
  EXPECT_EQ(TextScreenLine(m.console, 1), "Z");
  EXPECT_EQ(TextScreenLine(m.console, 2), " Y");  // LF keeps the column
  Write(m, "\a");
  ASSERT_EQ(m.console.tones.size(), 1u);  // BEL beeps
  EXPECT_EQ(TextScreenLine(m.console, 2), " Y");
}

TEST(ConsoleTest, ClrEolBlanksToTheLineEndInTheCurrentAttribute) {
  Machine m;
  TextMode(m, CO80);
  WriteLn(m, "hello world");
  TextBackground(m.console, 3);
  TextColor(m.console, 15);
  // Background 3 goes in the high four bits and foreground 15 in the low four: 3 * 16 + 15 = 0x3F.
  EXPECT_EQ(m.console.textAttr, 0x3F);
  GotoXY(m.console, 6, 1);
  ClrEol(m.console);
  EXPECT_EQ(TextScreenLine(m.console, 0), "hello");
  EXPECT_EQ(AttrAt(m.console, 4, 0), 7);
  EXPECT_EQ(AttrAt(m.console, 5, 0), 0x3F);
  EXPECT_EQ(AttrAt(m.console, 79, 0), 0x3F);
  EXPECT_EQ(WhereX(m.console), 6);
  GotoXY(m.console, 1, 0);  // outside the screen: ignored
  EXPECT_EQ(WhereY(m.console), 1);
}

TEST(ConsoleTest, FortyColumnModesUseTheFirstHalfOfTheMemory) {
  Machine m;
  // The filler shows which bytes the mode change touches: 40 columns * 25 rows * 2 bytes = 2000,
  // so byte 2000 must keep it.
  m.console.memory.fill(0xEE);
  TextMode(m, CO40);
  EXPECT_EQ(LastMode(m.console), CO40);
  Write(m, std::string(41, 'x'));
  EXPECT_EQ(TextScreenLine(m.console, 0), std::string(40, 'x'));
  EXPECT_EQ(TextScreenLine(m.console, 1), "x");
  EXPECT_EQ(m.console.memory[80], 'x');
  EXPECT_EQ(m.console.memory[1999], 7);
  EXPECT_EQ(m.console.memory[2000], 0xEE);
}

TEST(ConsoleTest, TheTranscriptStartsAfreshAfterAGraphicsMode) {
  Machine m;
  WriteLn(m, "before");
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(m.graph, driver, mode, "");
  EXPECT_EQ(m.console.transcript, "before\r\n");  // kept until text is written again
  TextMode(m, CO80);
  EXPECT_FALSE(m.graph.active);
  Write(m, "farewell");
  EXPECT_EQ(m.console.transcript, "farewell");
}

}  // namespace
}  // namespace lector::console
