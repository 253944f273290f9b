// The line renderer: justification, the link table and its highlight, and the line-level codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../markup.h"
#include "reader/reader.h"
#include "render/line_state.h"
#include "render/text_line.h"
#include "render_fixture.h"

namespace lector {
namespace {

class TextLineTest : public RenderTest {
 protected:
  void SetUp() override { EnterScreen(graph::Adapter::vga); }

  // The adapter's screen at 350 lines for VGA, with the metrics and colours of a page.
  void EnterScreen(graph::Adapter adapter) {
    Enter(adapter, adapter == graph::Adapter::vga ? graph::VGAMed : -1);
    SelectTextStyle(reader, 0);
    reader.render.links = {};
    graph::SetColor(machine.graph, 15);
    ClearScreen();
  }

  std::vector<int> LinkLefts() {
    std::vector<int> lefts;
    for (int i = 1; i < reader.render.links.next; ++i)
      lefts.push_back(reader.render.links.left[static_cast<std::size_t>(i)]);
    return lefts;
  }
};

TEST(WidenSpaces, ExtraPixelsAndRemainderPixels) {
  struct Case {
    std::string text;
    int difference;
    int extra;
    std::string widened;
  };
  const Case cases[] = {
      // Two spaces, three pixels: one each, and the remainder pixel on the first space.
      {"ab cd ef", 3, 1, Markup("ab{pixel}cd ef")},
      // Five spaces with remainder 3: spaces 1, 5 and 2.
      {"a b c d e f", 13, 2, Markup("a{pixel}b{pixel}c d e{pixel}f")},
      // A line ending in 255 or 249 gets no extra pixels but still its remainder.
      {Markup("a b c{endmark}"), 5, 0, Markup("a{pixel}b c{endmark}")},
      {Markup("a b c{stop}"), 4, 0, Markup("a b c{stop}")},
      // A line wider than its target is narrowed evenly and gets no remainder.
      {"a b c", -5, -2, "a b c"},
      {"abc", 7, 0, "abc"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(WidenSpaces(text, c.difference), c.extra) << c.text;
    EXPECT_EQ(text, c.widened) << c.text;
  }
}

TEST(WidenSpaces, OnlyTheFirstHundredSpacesAreWidened) {
  std::string text(120, ' ');
  EXPECT_EQ(WidenSpaces(text, 250), 2);
  EXPECT_EQ(text[0], '\1');
  EXPECT_EQ(text[99], '\1');
  EXPECT_EQ(text[110], ' ');
}

// Each word is a link, so that the link table records where each word begins.
const std::string kThreeWords = Markup("{link}ab{plain} {link}cd{plain} {link}ef{plain}");

TEST_F(TextLineTest, JustifiedWordsStartWhereTheWidenedSpacesEnd) {
  struct Case {
    std::string text;
    int width;
    std::vector<int> lefts;
  };
  const Case cases[] = {
      // 8 cells of 8 pixels widened to 10: 8 pixels more in each space.
      {kThreeWords, 10, {40, 40 + 32, 40 + 64}},
      // Above 500 (532, a width value with 500 added): not widened.
      {kThreeWords, 532, {40, 40 + 24, 40 + 48}},
      {kThreeWords, 0, {40, 40 + 24, 40 + 48}},
      // Three spaces, 8 pixels: 2 each, the remainder pixels on spaces 1 and 3.
      {Markup("{link}a{plain} {link}b{plain} {link}c{plain} {link}d{plain}"), 8, {40, 59, 77, 96}},
      // A next-to-last 249 leaves the spaces plain.
      {kThreeWords + Markup("{stop}a"), 12, {40, 40 + 24, 40 + 48}},
  };
  for (const Case& c : cases) {
    reader.render.links = {};
    DrawTextLine(reader, 40, 100, c.text, 0, c.width, 0);
    EXPECT_EQ(LinkLefts(), c.lefts) << c.width;
  }
}

TEST_F(TextLineTest, LinksRecordTheirBoxAndTarget) {
  DrawTextLine(reader, 40, 100, Markup("x{link}25 page{plain}"), 0, 0, 0);
  const LinkTable& t = reader.render.links;
  EXPECT_EQ(t.next, 2);
  const TextStyleMetrics m = StyleMetrics(reader, 0);
  EXPECT_EQ(t.left[1], 48);
  EXPECT_EQ(t.right[1], 48 + 7 * 8);
  EXPECT_EQ(t.top[1], 100 + m.baseline);
  EXPECT_EQ(t.bottom[1], 100 + reader.screen.lineHeight + 2);
  EXPECT_EQ(t.target[1], 25);
}

TEST_F(TextLineTest, LinkNumbers) {
  struct Case {
    std::string digits;
    int target;
    std::string shown;  // the line drawn plainly gives the same pixels
  };
  const Case cases[] = {
      {"-7", -7, "  "}, {"-12", -12, "  2"}, {"12", 12, "12"},
      {"0", 99, "0"},   {"x", 99, "x"},      {"-0", 99, " 0"},
  };
  for (const Case& c : cases) {
    reader.render.links = {};
    reader.render.links.target[1] = 99;
    ClearScreen();
    DrawTextLine(reader, 40, 100, Markup("{link}") + c.digits + Markup("{plain}"), 0, 0, 0);
    EXPECT_EQ(reader.render.links.target[1], c.target) << c.digits;
    const std::vector<std::uint8_t> linked = machine.graph.pixels;
    ClearScreen();
    graph::SetColor(machine.graph, reader.colours.inkColour);
    DrawTextLine(reader, 40, 100, c.shown, 0, 0, 0);
    EXPECT_EQ(machine.graph.pixels, linked) << c.digits;
  }
}

TEST_F(TextLineTest, ASearchHitMarkedInALinkNumberKeepsTheTarget) {
  // The page renderer marks a hit with codes before its first character, which may fall on the
  // sign or on any digit of the number.
  const struct {
    const char* number;
    int target;
  } cases[] = {{"{hi}{u}35", 35},
               {"3{hi}{u}5", 35},
               {"{hi}{u}-12", -12},
               {"-{hi}{u}12", -12},
               {"-1{hi}{u}2", -12}};
  for (const auto& c : cases) {
    reader.render.links = {};
    DrawTextLine(reader, 40, 100, Markup(std::string("{link}") + c.number + " page{plain}"), 0, 0,
                 0);
    EXPECT_EQ(reader.render.links.target[1], c.target) << c.number;
  }
}

TEST_F(TextLineTest, EntryFortyFiveTakesEveryLaterLink) {
  std::string line;
  for (int i = 1; i <= 46; ++i)
    line.append(Markup("{link}")).append(std::to_string(i)).append(Markup("{plain}"));
  DrawTextLine(reader, 0, 100, line, 5, 0, 0);
  const LinkTable& t = reader.render.links;
  EXPECT_EQ(t.next, 45);
  EXPECT_EQ(t.target[44], 44);
  EXPECT_EQ(t.target[45], 46);
  StartLinkSelection(reader, 50, 3);
  EXPECT_EQ(reader.render.entryCount, 44);
  EXPECT_EQ(reader.render.selectedEntry, 1);
  EXPECT_EQ(reader.state.menuMode, 3);
}

TEST_F(TextLineTest, CodeSeventeenWithoutALinkRecordsNothing) {
  graph::SetColor(machine.graph, 12);
  DrawTextLine(reader, 40, 100, Markup("a{plain}b"), 0, 0, 0);
  EXPECT_EQ(reader.render.links.next, 1);
  EXPECT_EQ(graph::GetColor(machine.graph), reader.colours.inkColour);
}

TEST_F(TextLineTest, TheHighlightTurnsTheIntensityBitAndASecondCallRemovesIt) {
  DrawTextLine(reader, 40, 100, Markup("{link}3ab{plain}"), 0, 0, 0);
  const std::vector<std::uint8_t> drawn = machine.graph.pixels;
  StartLinkSelection(reader, 1, 0);
  const LinkTable& t = reader.render.links;
  EXPECT_EQ(Pixel(t.left[1] - 3, t.top[1]), drawn[0] ^ 8);
  EXPECT_EQ(Pixel(t.right[1] + 2, t.bottom[1]), 8);
  EXPECT_EQ(Pixel(t.right[1] + 3, t.bottom[1]), 0);
  EXPECT_EQ(Pixel(t.left[1], t.top[1] - 1), 0);
  EXPECT_EQ(graph::GetColor(machine.graph), reader.colours.inkColour);
  graph::SetWriteMode(machine.graph, graph::XORPut);
  HighlightLink(reader);
  graph::SetWriteMode(machine.graph, graph::CopyPut);
  EXPECT_EQ(machine.graph.pixels, drawn);
}

TEST_F(TextLineTest, OnTwoColoursTheHighlightInverts) {
  EnterScreen(graph::Adapter::cga);
  DrawTextLine(reader, 40, 100, Markup("{link}3ab{plain}"), 0, 0, 0);
  StartLinkSelection(reader, 1, 0);
  const LinkTable& t = reader.render.links;
  EXPECT_EQ(Pixel(t.left[1] - 3, t.top[1]), 1);
}

TEST_F(TextLineTest, APageWithoutLinksHighlightsNothing) {
  reader.render.links.left[1] = 10;
  reader.render.links.right[1] = 50;
  reader.render.links.top[1] = 10;
  reader.render.links.bottom[1] = 20;
  StartLinkSelection(reader, 1, 0);
  EXPECT_EQ(reader.render.entryCount, 0);
  EXPECT_EQ(InkCount(), 0);
}

TEST_F(TextLineTest, TheAccentCodeAndItsDigitTakeNoRoomAndDrawNothing) {
  DrawTextLine(reader, 40, 100, Markup("{accent}c{link}x{plain}"), 0, 0, 0);
  EXPECT_EQ(reader.text.accentColour, 12);
  EXPECT_EQ(reader.render.links.left[1], 40);
  ClearScreen();
  DrawTextLine(reader, 40, 100, Markup("{accent}c"), 0, 0, 0);
  EXPECT_EQ(InkCount(), 0);
}

TEST_F(TextLineTest, RulesAtMidLine) {
  // Line height 15: the rule sits on the middle row, 7 below the baseline's top.
  ASSERT_EQ(reader.screen.lineHeight, 15);
  reader.render.lineWidth = 100;
  const int b = StyleMetrics(reader, 0).baseline;
  DrawTextLine(reader, 40, 100, "_", 0, 0, 0);
  const InkBounds ink = Ink();
  EXPECT_EQ(ink.minY, 100 + b + 7);
  EXPECT_EQ(ink.maxY, 100 + b + 7);
  EXPECT_EQ(ink.minX, 40);
  EXPECT_EQ(ink.maxX, 140);
}

TEST_F(TextLineTest, ColourCodes) {
  struct Case {
    std::string text;
    int colour;
  };
  const Case cases[] = {
      {Markup("{yellow}"), 14},
      {Markup("{grey}"), 7},
      {Markup("{dark}{yellow}"), 6},
      {Markup("{dark}{white}"), 0},
      {Markup("{dark}{plain}{yellow}"), 14},
      {Markup("{blue}{hi}"), 14},
      {Markup("{blue}{hi}a{/hi}"), 9},
  };
  for (const Case& c : cases) {
    graph::SetColor(machine.graph, 15);
    DrawTextLine(reader, 40, 100, c.text, 0, 0, 0);
    EXPECT_EQ(graph::GetColor(machine.graph), c.colour) << c.text;
  }
}

TEST_F(TextLineTest, StyleSwitches) {
  struct Case {
    std::string text;
    int style;
  };
  const Case cases[] = {
      {Markup("{style}3a"), 3},
      {Markup("{style}3a{style}x"), 0},
      {Markup("{style}3{style}9{style}x"), 7},
      {Markup("{style}E"), 11},
      {Markup("{style}b{style}n"), 0},
      {Markup("{linestyle}a"), 10},
      {Markup("{style}q"), 0},
  };
  for (const Case& c : cases) {
    SelectTextStyle(reader, 0);
    reader.render.pageStyle = 0;
    DrawTextLine(reader, 40, 100, c.text, 0, 0, 0);
    EXPECT_EQ(reader.text.currentTextStyle, c.style) << c.text;
  }
  // On two hundred lines the tall styles become style 0.
  EnterScreen(graph::Adapter::cga);
  DrawTextLine(reader, 40, 100, Markup("{style}7"), 0, 0, 0);
  EXPECT_EQ(reader.text.currentTextStyle, 0);
}

TEST_F(TextLineTest, ALeadingStyleCodeMeasuresTheLineInThatStyle) {
  // "ab cd" in style 5 is 30 pixels; widened to 6 cells of style 0 (48) the space gets 18.
  DrawTextLine(reader, 40, 100, Markup("{linestyle}5{link}ab{plain} {link}cd{plain}"), 0, 6, 0);
  EXPECT_EQ(LinkLefts(), (std::vector<int>{40, 40 + 12 + 6 + 18}));
}

TEST_F(TextLineTest, EmblemsOnTwoColoursAreOneEmptyCell) {
  EnterScreen(graph::Adapter::cga);
  DrawTextLine(reader, 40, 100, Markup("{emblem}1{link}x{plain}"), 0, 0, 0);
  EXPECT_EQ(reader.render.links.left[1], 48);
  ClearScreen();
  DrawTextLine(reader, 40, 100, Markup("{emblem}1"), 0, 0, 0);
  EXPECT_EQ(InkCount(), 0);
}

TEST_F(TextLineTest, EmblemsAreDrawnInTheirColoursAndMoveThePenTwenty) {
  DrawTextLine(reader, 40, 100, Markup("{emblem}1{link}x{plain}"), 0, 0, 0);
  EXPECT_EQ(reader.render.links.left[1], 60);
  const int e = 100 + StyleMetrics(reader, 0).baseline + 1;
  EXPECT_EQ(Pixel(40, e), 11);
  EXPECT_EQ(Pixel(60, e + 4), 15);
  EXPECT_EQ(Pixel(50, e + 8), 11);
  EXPECT_EQ(Pixel(50, e + 9), 0);
  EXPECT_EQ(graph::GetColor(machine.graph), reader.colours.inkColour);
}

TEST_F(TextLineTest, AHeadingBoxEndsItsLine) {
  DrawTextLine(reader, 40, 100, Markup("{heading}Heading{link}x{plain}"), 0, 0, 0);
  EXPECT_EQ(reader.render.links.next, 1);
  EXPECT_GT(InkCount(), 0);
}

}  // namespace
}  // namespace lector
