// Selecting text styles, the default metrics, the style metrics and the width of markup text.
#include <gtest/gtest.h>

#include <string>

#include "../markup.h"
#include "render/text_styles.h"
#include "render_fixture.h"

namespace lector {
namespace {

using graph::Adapter;

// Checks which style and font a request really selects, and the sizes that follow from it. Tests
// call SelectTextStyle and then compare the reader's currentTextStyle with the font the graphics
// library reports. Stroked fonts and markup widths are measured with the style in force, so
// selection has to come before measuring. SetUp has already entered VGA; a test that needs another
// screen calls Enter again, which also means setting up its text state again.
TEST_F(RenderTest, StylesAreSubstitutedOnTwoHundredLineScreens) {
  struct Case {
    Adapter adapter;
    int style, selected, font;
  };
  // The substitute depends on the adapter: style 9 becomes 7 on EGA but 0 on CGA, where 7 itself
  // is replaced by 0. Style 8 is kept on CGA.
  const Case cases[] = {
      {Adapter::cga, 7, 0, graph::DefaultFont},   {Adapter::cga, 11, 0, graph::DefaultFont},
      {Adapter::cga, 12, 0, graph::DefaultFont},  {Adapter::cga, 9, 0, graph::DefaultFont},
      {Adapter::cga, 8, 8, graph::DefaultFont},   {Adapter::cga, 1, 1, graph::TriplexFont},
      {Adapter::ega, 9, 7, graph::DefaultFont},   {Adapter::ega, 11, 11, graph::DefaultFont},
      {Adapter::vga, 12, 12, graph::DefaultFont}, {Adapter::vga, 2, 2, graph::SmallFont},
  };
  for (const Case& c : cases) {
    Enter(c.adapter);
    SelectTextStyle(reader, c.style, graph::HorizDir, graph::UserCharSize);
    EXPECT_EQ(reader.text.currentTextStyle, c.selected) << c.style;
    EXPECT_EQ(graph::GetTextSettings(machine.graph).font, c.font) << c.style;
  }
}

TEST_F(RenderTest, StyleFourIsTheSmallFontAtSizeFour) {
  // The call asks for UserCharSize, but style 4 brings its own fixed size, so the library must
  // report 4.
  SelectTextStyle(reader, 4, graph::HorizDir, graph::UserCharSize);
  EXPECT_EQ(reader.text.currentTextStyle, 4);
  const graph::TextSettings t = graph::GetTextSettings(machine.graph);
  EXPECT_EQ(t.font, graph::SmallFont);
  EXPECT_EQ(t.charSize, 4);
}

TEST_F(RenderTest, StylesOfAHundredAndMoreChangeNothing) {
  // A known style is selected first, so that a rejected number can be seen to leave both the
  // reader's record and the library's font alone.
  SelectTextStyle(reader, 2);
  for (int style : {100, 1000, -1}) {
    SelectTextStyle(reader, style);
    EXPECT_EQ(reader.text.currentTextStyle, 2);
    EXPECT_EQ(graph::GetTextSettings(machine.graph).font, graph::SmallFont);
  }
}

TEST_F(RenderTest, DefaultMetricsFollowTheScreenClass) {
  struct Case {
    Adapter adapter;
    int divY;
    int lineHeight;  // 0: TextHeight of "T" in the small font
  };
  const Case cases[] = {{Adapter::vga, 18, 20}, {Adapter::ega, 16, 15}, {Adapter::cga, 10, 0}};
  for (const Case& c : cases) {
    Enter(c.adapter);
    // Only the field is written and no font is selected; SetDefaultTextMetrics has to bring the
    // library's font in line with it.
    reader.text.currentTextStyle = 1;
    SetDefaultTextMetrics(reader);
    const UserCharSize& s = reader.text.defaultUserSize;
    EXPECT_EQ(s.multX, 14);
    EXPECT_EQ(s.divX, 10);
    // The case's divY is the expected multiplier, over a divisor of 10: VGA text is stretched by
    // 18/10 vertically and 14/10 horizontally.
    EXPECT_EQ(s.multY, c.divY);
    EXPECT_EQ(s.divY, 10);
    const graph::UserSize& u = machine.graph.userSize;
    EXPECT_EQ(u.multY, c.divY);
    // The current style's font is selected again at the end.
    EXPECT_EQ(graph::GetTextSettings(machine.graph).font, graph::TriplexFont);
    int expected = c.lineHeight;
    if (expected == 0) {
      // The height is measured at the user size just set. Selecting the small font replaces the
      // current one, so this must come after the font check above.
      graph::SetTextStyle(machine.graph, graph::SmallFont, graph::HorizDir, graph::UserCharSize);
      expected = graph::TextHeight(machine.graph, "T");
      EXPECT_GT(expected, 0);
    }
    EXPECT_EQ(reader.screen.lineHeight, expected);
  }
}

TEST_F(RenderTest, MetricsTakeTheBaselineOfTheJustificationAndScreen) {
  graph::SetTextJustify(machine.graph, graph::LeftText, graph::TopText);
  TextStyleMetrics m = StyleMetrics(reader, 12);
  EXPECT_EQ(m.advance, 8);
  EXPECT_EQ(m.baseline, 1);
  EXPECT_EQ(m.height, 18);
  graph::SetTextJustify(machine.graph, graph::CenterText, graph::CenterText);
  EXPECT_EQ(StyleMetrics(reader, 12).baseline, -6);
  EXPECT_EQ(StyleMetrics(reader, 8).advance, 16);
  Enter(Adapter::cga);
  // The justification is set again because Enter has set up the screen anew, and the baseline
  // depends on it.
  graph::SetTextJustify(machine.graph, graph::LeftText, graph::TopText);
  EXPECT_EQ(StyleMetrics(reader, 0).baseline, 2);
  EXPECT_EQ(StyleMetrics(reader, 7).baseline, -2);
}

TEST_F(RenderTest, StrokedMetricsMeasureTheFontInForce) {
  SelectTextStyle(reader, 1);
  EXPECT_EQ(StyleMetrics(reader, 1).advance, graph::TextWidth(machine.graph, "a"));
  SelectTextStyle(reader, 2);
  EXPECT_EQ(StyleMetrics(reader, 2).height, graph::TextHeight(machine.graph, "T"));
  // Style 2 takes its height from the font, while its advance is expected as a plain 8 rather than
  // as a measured width.
  EXPECT_EQ(StyleMetrics(reader, 2).advance, 8);
}

TEST_F(RenderTest, MarkupWidthCountsCellsAndSkipsCodes) {
  struct Case {
    int style;
    std::string text;
    int width;
  };
  // Widths are whole cells: 8 pixels in styles 0 and 12, 6 in styles 5 and 13, 16 in style 8. In
  // "{msg}12.xab" everything up to and including the x is dropped, which leaves two cells, 16
  // pixels.
  const Case cases[] = {
      {0, "ab", 16},
      {0, Markup("a{rule2}b{filler}"), 32},       // a double rule and a filler take a cell each
      {0, Markup("{msg}12.xab"), 16},             // message code, its number, "." and one byte more
      {0, Markup("{if}3.xab"), 16},               // display condition alike
      {0, Markup("{msg}12"), 0},                  // without its "." the rest is the operand
      {0, Markup("{style}5a{linestyle}0b"), 16},  // style switches drop their selector
      {0, Markup("{accent}4a{initial}Xb{band}1c"),
       24},  // and so do the codes with one operand byte
      {0, Markup("{link}12{plain}{yellow}{eof}{dark}{shy}"), 16},  // link digits stay, the codes go
      {0, Markup("{5}{home}{up3}{down3}{hi}{u}{/hi}{page}{/band}{up2}{down2}{0xf4}"), 0},
      {0, Markup("{pixel}{emblem}{indent}{style}"),
       24},  // other codes count; a code at the end drops alone
      {5, "abc", 18},
      {13, "abc", 18},
      {8, "abc", 48},
      {12, "abc", 24},
  };
  for (const Case& c : cases) {
    SelectTextStyle(reader, c.style);
    EXPECT_EQ(MarkupTextWidth(reader, c.text), c.width) << c.style << " " << c.text;
  }
}

TEST_F(RenderTest, SmallFontWithUserSizeMeasuresNinetyFivePercentRoundedDown) {
  SelectTextStyle(reader, 2, graph::HorizDir, graph::UserCharSize);
  const std::string text = "Una prueba de anchura";
  const int full = graph::TextWidth(machine.graph, text);
  // A width divisible by 20 would give a whole result and prove nothing about rounding. A width of
  // 150, for example, gives 142.5 and must become 142.
  ASSERT_NE(full * 95 % 100, 0);  // the rounding shows
  EXPECT_EQ(MarkupTextWidth(reader, text), full * 95 / 100);
  // With an explicit size instead of UserCharSize the reduction does not apply.
  SelectTextStyle(reader, 2, graph::HorizDir, 3);
  EXPECT_EQ(MarkupTextWidth(reader, text), graph::TextWidth(machine.graph, text));
}

TEST(HexDigit, DigitsAndLettersTakeTheirValues) {
  EXPECT_EQ(HexDigitValue('0'), 0);
  EXPECT_EQ(HexDigitValue('9'), 9);
  EXPECT_EQ(HexDigitValue('a'), 10);
  EXPECT_EQ(HexDigitValue('f'), 15);
  // Letters are counted from 'a', so 'A' gives 65 - 97 + 10 = -22; callers must pass lower case.
  EXPECT_EQ(HexDigitValue('A'), -22);  // capitals are not digits of the markup
}

}  // namespace
}  // namespace lector
