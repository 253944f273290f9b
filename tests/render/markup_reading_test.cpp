// Reading operands, the paragraph-end test, the page header bytes and the display conditions.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "../markup.h"
#include "render/markup_reading.h"
#include "render_fixture.h"

namespace lector {
namespace {

// Stores encoded markup in the reader's chapter buffer and checks what the reading functions make
// of it. The operand tests hand Store's cursor to ReadOperand or ReadOperandToken, which move it,
// so successive calls continue where the last one stopped. OperandValue turns a token into a
// number from the screen, column and colour state, which a test sets beforehand. The paragraph and
// page header tests pass offsets into the same buffer instead of a cursor, and the display
// conditions take just the reader and a number.
class MarkupReadingTest : public RenderTest {
 protected:
  // Stores text at offset 0 with the text key subtracted, so that reading adds it back.
  MarkupCursor Store(std::string_view text, std::uint8_t key = 37) {
    // The subtraction wraps within a byte: '\r' (13) with key 37 is stored as 232, and 232 + 37 =
    // 269 gives 13 again. Bytes past the text keep whatever an earlier Store left there.
    for (std::size_t i = 0; i < text.size(); ++i)
      reader.chapter.bytes[i] = static_cast<std::uint8_t>(text[i] - key);
    return {0, text.size(), key, 15};
  }
  // VGA at 640×350, the screen the markup's positions are designed for.
  void EnterVga350() { Enter(graph::Adapter::vga, graph::VGAMed); }
};

TEST_F(MarkupReadingTest, OperandsStopAtTheirTerminatorAndLeaveThePositionOnIt) {
  // The code sits at offset 0; its operands follow.
  MarkupCursor cursor = Store("X12,-34.rest");
  // Reading starts one byte after the cursor, so the code "X" is skipped here and the comma at
  // offset 3 is skipped by the next call.
  EXPECT_EQ(ReadOperand(reader, cursor, ','), 12);
  EXPECT_EQ(cursor.position, 3u);
  EXPECT_EQ(ReadOperand(reader, cursor, '.'), -34);
  EXPECT_EQ(cursor.position, 7u);
}

TEST_F(MarkupReadingTest, TokensKeepEightCharactersButAreReadToTheirTerminator) {
  MarkupCursor cursor = Store("X123456789012.Z");
  EXPECT_EQ(ReadOperandToken(reader, cursor, '.'), "12345678");
  // The twelve digits fill offsets 1 to 12. The position reaches the "." at 13 although the token
  // is cut to eight characters, so the next operand still starts in the right place.
  EXPECT_EQ(cursor.position, 13u);
}

TEST_F(MarkupReadingTest, ATerminatorRightAfterThePositionBeginsTheToken) {
  MarkupCursor cursor = Store("X,,7,9.");
  // The comma at offset 1 is taken as the token's first character, and the one at offset 2 then
  // ends it.
  EXPECT_EQ(ReadOperandToken(reader, cursor, ','), ",");
  EXPECT_EQ(cursor.position, 2u);
  EXPECT_EQ(ReadOperandToken(reader, cursor, ','), "7");
  EXPECT_EQ(cursor.position, 4u);
}

TEST_F(MarkupReadingTest, TokensStopBeforeAPageEndLineAndAtThePageEnd) {
  MarkupCursor cursor = Store(Markup("X12{page}."));
  EXPECT_EQ(ReadOperandToken(reader, cursor, '.'), "12");
  EXPECT_EQ(cursor.position, 3u);

  cursor = Store("X4567");
  // The end is exclusive: with 3, only offsets 1 and 2 are read, although the buffer goes on with
  // "67".
  cursor.end = 3;
  EXPECT_EQ(ReadOperandToken(reader, cursor, '.'), "45");
  EXPECT_EQ(cursor.position, 3u);
  // Nothing is left to read: the token is empty and the position stays at the end.
  EXPECT_EQ(ReadOperandToken(reader, cursor, '.'), "");
  EXPECT_EQ(cursor.position, 3u);
}

TEST_F(MarkupReadingTest, TokenValues) {
  EnterVga350();  // centre (319, 174), yScale 1
  reader.render.columnLeft = 40;
  reader.render.lineWidth = 512;
  reader.render.textTop = 25;
  reader.colours.paperColour = 7;
  reader.colours.inkColour = 0;
  reader.text.accentColour = 12;
  struct Case {
    const char* token;
    int value;
  };
  // Positions come out relative to the centre: "mxd" is 40 + 512 - 319 = 233. Line numbers count
  // from 1, so "L03" lies two rows of 15 below textTop. A number outside 16 bits, a malformed one
  // or an unknown name gives 0, and a malformed addend leaves the base value as it is.
  const Case cases[] = {
      {"123", 123},
      {"-45", -45},
      {"0", 0},
      {"32767", 32767},
      {"-32768", -32768},
      {"40000", 0},
      {"12a", 0},
      {"-", 0},
      {"mx0", -319},
      {"mxc", 0},
      {"mxd", 40 + 512 - 319},
      {"mxi", 40 - 319},
      {"mxx", 320},
      {"myT", -174},
      {"myc", 0},
      {"myb", 349 - 16 - 174},
      {"myB", 175},
      {"myx", 175},
      {"myt", 16 - 174},
      {"coF", 7},
      {"coL", 0},
      {"cof", 12},
      {"col", 12},
      {"coX", 15},
      {"mx0+20", -299},
      {"mxx-5", 315},
      {"coL+3", 3},
      {"123+4", 127},
      {"mxq", 0},
      {"cob", 0},
      {"zzz", 0},
      {"mx0+a", -319},
      {"l01", 25 - 174},
      {"L03", 2 * 15 + 25 - 174},
      {"l03+2", 2 * 15 + 25 - 174 + 2},
      {"lab", 0},
      {"l5", 4 * 15 + 25 - 174},
  };
  for (const Case& c : cases) EXPECT_EQ(OperandValue(reader, c.token, 15), c.value) << c.token;
}

TEST_F(MarkupReadingTest, TheLowerLineFormIsDividedByTheVerticalScale) {
  // The fixture's 640×480: centre (319, 239), yScale 479 / 349.
  reader.render.textTop = 53;
  // Line 1 is 186 above the centre, line 7 is 36 below: divided by 1.3725 and rounded.
  EXPECT_EQ(OperandValue(reader, "l01", 37), -136);
  EXPECT_EQ(OperandValue(reader, "l07", 37), 26);
  EXPECT_EQ(OperandValue(reader, "L07", 37), 36);
}

TEST_F(MarkupReadingTest, TheRandomColourStaysBelowTheColourClass) {
  // The fixed seed makes the 200 draws the same on every run.
  reader.random.seed(5);
  for (int i = 0; i < 200; ++i) {
    const int v = OperandValue(reader, "coR", 15);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 15);
  }
  Enter(graph::Adapter::cga);
  // On this adapter the random colour is 0, and the two accent names fall back to the paper and
  // ink colours.
  EXPECT_EQ(OperandValue(reader, "coR", 8), 0);
  EXPECT_EQ(OperandValue(reader, "cof", 8), reader.colours.paperColour);
  EXPECT_EQ(OperandValue(reader, "col", 8), reader.colours.inkColour);
}

TEST_F(MarkupReadingTest, ParagraphEnds) {
  struct Case {
    std::string next;
    bool ends;
  };
  const Case cases[] = {
      {"  a", true},
      {" a", false},
      {Markup("{column} a"), true},
      {Markup("{column}a"), false},
      {"\r\n", true},
      {Markup("{box}a"), true},
      {Markup("{rule2}"), true},
      {Markup("{para}"), true},
      {Markup("{indent}"), true},
      {Markup("{page}"), true},
      {Markup("{picturebox}a"), true},
      {"abc", false},
      {Markup("{centre}"), false},
  };
  for (const Case& c : cases) {
    // Offset 4 is the carriage return, so the bytes under test begin at 6. The trailing spaces
    // give the short cases known bytes to look ahead at, instead of remains of the previous case.
    Store("text\r\n" + c.next + "   ");
    EXPECT_EQ(EndsParagraph(reader, 37, 4), c.ends) << c.next;
  }
}

TEST_F(MarkupReadingTest, NoParagraphTestNearTheBufferEnd) {
  const std::size_t cr = kChapterBufferSize - 4;
  // These bytes are tested with key 0, so 13 is read back as 13.
  for (std::size_t i = cr; i < kChapterBufferSize; ++i) reader.chapter.bytes[i] = 13;
  EXPECT_TRUE(EndsParagraph(reader, 0, cr - 1));
  EXPECT_TRUE(EndsParagraph(reader, 0, cr));
  // From cr + 1, which is kChapterBufferSize - 3, a look three bytes ahead would leave the buffer,
  // so the answer is false even though carriage returns fill the rest.
  EXPECT_FALSE(EndsParagraph(reader, 0, cr + 1));
}

TEST_F(MarkupReadingTest, PageHeaders) {
  Enter(graph::Adapter::vga);
  reader.screen.barHeight = 16;
  Store(Markup("{lines}{38}text"));  // N + 28 = 38: ten lines
  PageHeader h = ReadPageHeader(reader, 37, 0, 6);
  EXPECT_TRUE(h.lineCount);
  EXPECT_EQ(h.maxLines, 10);
  EXPECT_EQ(h.textStart, 2u);

  // Ten lines on a 480-line screen: (479 − 32) div 12 and one row below the title strip.
  reader.screen.maxY = 479;
  // The same stored header is read again; only the screen differs. 447 div 12 gives rows of 37.
  h = ReadPageHeader(reader, 37, 0, 6);
  EXPECT_EQ(h.rowHeight, 37);
  EXPECT_EQ(h.textTop, 16 + 37);

  // On a 200-line screen the lines fill the screen from the title strip on.
  reader.screen.maxY = 199;
  reader.screen.barHeight = 9;
  h = ReadPageHeader(reader, 37, 0, 6);
  EXPECT_EQ(h.rowHeight, (199 - 9) / 10);
  EXPECT_EQ(h.textTop, 9);

  // A count of 0 is one line, and a header cut by the page end is none.
  Store(Markup("{lines}{28}"));
  EXPECT_EQ(ReadPageHeader(reader, 37, 0, 2).maxLines, 1);
  EXPECT_FALSE(ReadPageHeader(reader, 37, 0, 1).lineCount);

  Store(Markup("{titlecard}1,2."));
  h = ReadPageHeader(reader, 37, 0, 5);
  EXPECT_TRUE(h.titleCard);
  EXPECT_FALSE(h.lineCount);
  // The title card code is not skipped as the line count is: the text still starts at offset 0,
  // and the line limit is 20.
  EXPECT_EQ(h.textStart, 0u);
  EXPECT_EQ(h.maxLines, 20);
}

TEST_F(MarkupReadingTest, DisplayConditions) {
  struct Case {
    graph::Adapter adapter;
    int driver;
    bool focus;
    std::array<bool, 10> holds;  // conditions 0..9
  };
  // Condition 6 follows the focus flag, which is set only in the EGA row. Condition 9 holds in no
  // row.
  const Case cases[] = {
      {graph::Adapter::vga, graph::VGA, false, {0, 1, 0, 1, 1, 0, 0, 1, 0, 0}},
      {graph::Adapter::ega, graph::EGA, true, {0, 1, 0, 1, 1, 0, 1, 0, 1, 0}},
      {graph::Adapter::cga, graph::CGA, false, {1, 0, 1, 0, 1, 0, 0, 0, 1, 0}},
      {graph::Adapter::hercules, graph::HercMono, false, {1, 0, 0, 1, 0, 1, 0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    Enter(c.adapter);
    // Driver and focus flag are written after Enter, so that its set-up cannot replace them.
    reader.state.graphDriver = static_cast<std::int16_t>(c.driver);
    reader.render.focusMode = c.focus;
    for (int k = 0; k < 10; ++k)
      EXPECT_EQ(DisplayConditionHolds(reader, k), c.holds[static_cast<std::size_t>(k)])
          << c.driver << " " << k;
  }
  EXPECT_FALSE(DisplayConditionHolds(reader, -1));
}

}  // namespace
}  // namespace lector
