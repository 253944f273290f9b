// The line decorations: bands, box-drawing characters, ornaments and large initial letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "../markup.h"
#include "render/text_line.h"
#include "render/text_styles.h"
#include "render_fixture.h"

namespace lector {
namespace {

class DecorationsTest : public RenderTest {
 protected:
  void SetUp() override { EnterScreen(graph::Adapter::ega); }
  void EnterScreen(graph::Adapter adapter, int mode = -1) {
    Enter(adapter, mode);
    SelectTextStyle(reader, 0);
    graph::SetColor(machine.graph, 15);
    graph::SetFillStyle(machine.graph, graph::SolidFill, 1);
    ClearScreen();
  }

  // The screen after drawing the line in ink on the paper.
  std::vector<std::uint8_t> Drawn(const std::string& line) {
    graph::SetColor(machine.graph, reader.colours.inkColour);
    graph::SetFillStyle(machine.graph, graph::SolidFill, 1);
    Paper();
    DrawTextLine(reader, 40, 100, line, 0, 0, 0);
    return machine.graph.pixels;
  }

  void Paper() {
    std::fill(machine.graph.pixels.begin(), machine.graph.pixels.end(),
              static_cast<std::uint8_t>(reader.colours.paperColour));
  }

  // On each screen, every marked form of the line draws exactly what the plain one draws.
  void ExpectMarksDrawNothing(const std::string& plain, const std::vector<std::string>& marked) {
    const struct {
      graph::Adapter adapter;
      int mode;
      const char* name;
    } screens[] = {{graph::Adapter::vga, graph::VGAMed, "vga 640x350"},
                   {graph::Adapter::vga, graph::VGAHi, "vga 640x480"},
                   {graph::Adapter::ega, -1, "ega"},
                   {graph::Adapter::cga, -1, "cga"},
                   {graph::Adapter::hercules, -1, "hercules"}};
    for (const auto& screen : screens) {
      SCOPED_TRACE(screen.name);
      EnterScreen(screen.adapter, screen.mode);
      Paper();
      const std::vector<std::uint8_t> paper = machine.graph.pixels;
      const std::vector<std::uint8_t> expected = Drawn(plain);
      ASSERT_TRUE(expected != paper);
      for (const std::string& line : marked) {
        SCOPED_TRACE(testing::PrintToString(line));
        EXPECT_TRUE(Drawn(line) == expected);
      }
    }
  }
};

TEST_F(DecorationsTest, BandsFillOrOutlineBehindTheirText) {
  // "ab" in style 0 is 16 wide; the band reaches a quarter of the cell height above and below.
  const int b = StyleMetrics(reader, 0).baseline;
  DrawTextLine(reader, 40, 100, Markup("{band}4ab{/band}"), 0, 0, 0);
  EXPECT_EQ(Pixel(40, 100 + b - 2), 4);
  EXPECT_EQ(Pixel(56, 100 + b + 10), 4);
  EXPECT_EQ(Pixel(57, 100 + b), 0);
  EXPECT_EQ(graph::GetFillSettings(machine.graph).colour, 1);
  ClearScreen();
  DrawTextLine(reader, 40, 100, Markup("{bandline}4ab{/band}"), 0, 0, 0);
  EXPECT_EQ(Pixel(40, 100 + b), 15);     // the outline in the current colour
  EXPECT_EQ(Pixel(41, 100 + b - 1), 0);  // not filled
  EnterScreen(graph::Adapter::cga);
  DrawTextLine(reader, 40, 100, Markup("{band}1  {/band}"), 0, 0, 0);
  EXPECT_EQ(InkCount(), 0);
}

TEST_F(DecorationsTest, BoxCharactersAndThePenAfterThem) {
  const int lh = reader.screen.lineHeight;
  DrawTextLine(reader, 40, 100, "\x1b\xc4\x1b\xb3", 0, 0, 0);
  const int b = StyleMetrics(reader, 0).baseline;
  EXPECT_EQ(Pixel(40, 100 + b + lh / 2), 15);
  EXPECT_EQ(Pixel(48, 100 + b + lh / 2), 15);
  EXPECT_EQ(Pixel(51, 100 + b), 15);  // the vertical of the second, 8 pixels on
  EXPECT_EQ(Pixel(51, 100 + b + lh), 15);
  EXPECT_EQ(Pixel(51, 100 + b + lh + 1), 0);
}

TEST_F(DecorationsTest, OrnamentsTakeASpacesRoom) {
  DrawTextLine(reader, 40, 100, Markup("{bar}{link}x{plain}"), 0, 0, 0);
  EXPECT_EQ(reader.render.links.left[1], 48);
  const int t = 100 + reader.screen.lineHeight - 7;
  const InkBounds ink = Ink();
  EXPECT_EQ(ink.minX, 39);
  EXPECT_EQ(ink.minY, t + 1);
  EXPECT_EQ(ink.maxY, t + 7);
}

TEST_F(DecorationsTest, InitialLetterDigitsFallBackAndHoldSixCells) {
  // Digits above their limits: kind 1, ink colour, weight 4, shifts 1, six characters.
  reader.colours.inkColour = 2;
  graph::SetColor(machine.graph, 2);
  DrawTextLine(reader, 40, 100, Markup("{initial}Azzzzzz{link}x{plain}"), 0, 0, 0);
  EXPECT_EQ(reader.render.links.left[1], 40 + 6 * 8);
  const InkBounds ink = Ink();
  EXPECT_GE(ink.minX, 42);
  EXPECT_LE(ink.maxX, 42 + 48 + 4);  // the fitting overshoots a little; weight 4 adds one
  EXPECT_GE(ink.minY, 100 - reader.screen.lineHeight - 1);
}

TEST_F(DecorationsTest, AnInitialLetterAboveTheBottomBarIsSqueezed) {
  const ScreenMetrics& s = reader.screen;
  const int y = s.maxY - s.barHeight - s.lineHeight - 2;
  DrawTextLine(reader, 40, y, Markup("{initial}A100116"), 0, 0, 0);
  EXPECT_LT(Ink().maxY, s.maxY - s.barHeight);
}

TEST_F(DecorationsTest, AHeadingKeepsInsideItsFrameOnEveryScreenHeight) {
  // Short and long headings, with descenders and accents, on colour screens of 200, 350 and 480
  // lines: the heading's shadow (0) and face (the accent colour, 14) lie inside the frame.
  const struct {
    graph::Adapter adapter;
    int mode;
    const char* name;
  } screens[] = {{graph::Adapter::ega, graph::EGALo, "ega 640x200"},
                 {graph::Adapter::vga, graph::VGAMed, "vga 640x350"},
                 {graph::Adapter::vga, graph::VGAHi, "vga 640x480"}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.name);
    EnterScreen(screen.adapter, screen.mode);
    reader.colours = {15, 5, 0, 9, 1, 3, 0};
    reader.text.accentColour = 14;
    for (const char* heading : {"Manual del lector", "Pag", "Dónde se guardan las notas",
                                "Apéndice: recuadros de imagen y sus leyendas"}) {
      SCOPED_TRACE(heading);
      Drawn(Markup(std::string("{heading}") + heading));
      // The frame is what is drawn in its fill and edge colours; the heading's pixels lie
      // within it, clear of its outermost rows and columns.
      InkBounds frame, text;
      for (int py = 0; py <= reader.screen.maxY; ++py)
        for (int px = 0; px <= reader.screen.maxX; ++px) {
          const int c = Pixel(px, py);
          if (c == reader.colours.paperColour) continue;
          InkBounds& b = c == 0 || c == 14 ? text : frame;
          b = {std::min(b.minX, px), std::min(b.minY, py), std::max(b.maxX, px),
               std::max(b.maxY, py)};
        }
      ASSERT_FALSE(frame.empty());
      EXPECT_GT(text.minX, frame.minX);
      EXPECT_LT(text.maxX, frame.maxX);
      EXPECT_GT(text.minY, frame.minY);
      EXPECT_LT(text.maxY, frame.maxY);
    }
  }
}

TEST_F(DecorationsTest, ASearchHitInAHeadingDrawsThePlainHeading) {
  // The mark of a hit as the page renderer puts it in a line, on a word, at the heading's first
  // character and running to its end; and a highlight written in the heading. The heading has 31
  // characters: with the mark's bytes counted it would be drawn in the lighter weight of
  // headings longer than 32.
  ExpectMarksDrawNothing(Markup("{heading}La música del título de la obra"),
                         {Markup("{heading}La {hi}{u}música{/hi} del título de la obra"),
                          Markup("{heading}{hi}{u}La{/hi} música del título de la obra"),
                          Markup("{heading}La música del título de la {hi}{u}obra{/hi}"),
                          Markup("{heading}La {hi}música{/hi} del título de la obra")});
}

TEST_F(DecorationsTest, ASearchHitOnAnInitialLetterDrawsThePlainLetter) {
  // A hit of the letter alone, and one that runs on into the letter's digits.
  ExpectMarksDrawNothing(Markup("{initial}M115141ientras"),
                         {Markup("{initial}{hi}{u}M{/hi}115141ientras"),
                          Markup("{initial}{hi}{u}M11{/hi}5141ientras")});
}

}  // namespace
}  // namespace lector
