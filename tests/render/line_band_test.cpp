// The small stroked font against the line layout of each screen height: a line of it keeps
// within its band of lineHeight rows, which ends with the row of its underline, so that
// consecutive lines never share a pixel row and an underline or a search hit's mark lies under
// its own line; and text measured at 95 % of its width is drawn within what was measured.
#include <gtest/gtest.h>

#include <string>

#include "../markup.h"
#include "book/markup_codes.h"
#include "reader/reader.h"
#include "render/text_line.h"
#include "render/text_styles.h"
#include "render_fixture.h"

namespace lector {
namespace {

struct Screen {
  const char* name;
  graph::Adapter adapter;
  int mode;
};

void PrintTo(const Screen& s, std::ostream* out) {
  *out << s.name;
}

class LineBandTest : public RenderTest, public testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    Enter(GetParam().adapter, GetParam().mode);
    SelectTextStyle(reader, 2);
    graph::SetColor(machine.graph, 15);
    ClearScreen();
  }

  InkBounds Drawn(std::string_view text, int x = 10, int width = 0) {
    ClearScreen();
    DrawTextLine(reader, x, kTop, text, 2, width, 0);
    return Ink();
  }

  static constexpr int kTop = 60;
};

// Every character of Spanish text: the printable ASCII characters but the low line, which is
// a markup code, and the letters and signs of code page 437 the language needs.
std::vector<std::string> EveryLetterAndSign() {
  std::vector<std::string> all;
  for (int c = 0x21; c < 0x7F; ++c)
    if (c != '_') all.emplace_back(1, static_cast<char>(c));
  for (const char* c : {"\xA0", "\x82", "\xA1", "\xA2", "\xA3", "\xA4", "\xA5", "\x81", "\x9A",
                        "\x90", "\xA8", "\xAD", "\xAE", "\xAF", "\xA6", "\xA7", "\x80", "\x87"})
    all.emplace_back(c);
  return all;
}

TEST_P(LineBandTest, ALineKeepsWithinItsBandAndItsUnderlineEndsIt) {
  const int lineHeight = reader.screen.lineHeight;
  const std::string underline(1, static_cast<char>(markup::kUnderline));
  const std::string hit{static_cast<char>(markup::kHighlightOn),
                        static_cast<char>(markup::kUnderline)};
  // A hyphen lies well above the baseline: the lowest ink of an underlined one is its underline.
  const int underlineRow = Drawn(underline + "--").maxY;
  const int bandTop = underlineRow - lineHeight + 1;
  EXPECT_GT(bandTop, kTop - lineHeight) << "the band starts within the line's own pitch";
  for (const std::string& c : EveryLetterAndSign()) {
    const InkBounds b = Drawn(c);
    const int code = static_cast<unsigned char>(c[0]);
    EXPECT_GE(b.minY, bandTop) << code;
    EXPECT_LE(b.maxY, underlineRow) << code;
    // Underlined, or marked as a search hit is, the character adds no row below its band; in
    // bold, none above it.
    EXPECT_EQ(Drawn(hit + c).maxY, underlineRow) << code;
    EXPECT_GE(Drawn(Markup("{bold}") + c).minY, bandTop) << code;
  }
}

TEST_P(LineBandTest, AnUnderlineRunsUnderItsOwnLetters) {
  const std::string underline(1, static_cast<char>(markup::kUnderline));
  for (const char* text : {"i", "mm", "il"}) {
    const InkBounds plain = Drawn(text, 100);
    const InkBounds underlined = Drawn(underline + text, 100);
    // Nothing before the text's start, and the line reaches the last letter's right edge.
    EXPECT_GE(underlined.minX, 100) << text;
    EXPECT_GE(underlined.maxX, plain.maxX) << text;
    EXPECT_LE(underlined.maxX, 100 + MarkupTextWidth(reader, text)) << text;
  }
}

TEST_P(LineBandTest, MeasuredTextIsDrawnWithinItsMeasure) {
  for (const char* text : {"Pulse una tecla", "El faro del lector, de noche", "W", "mmmm iiii"}) {
    const int measured = MarkupTextWidth(reader, text);
    const InkBounds b = Drawn(text, 100);
    EXPECT_LE(b.maxX, 100 + measured) << text;
    EXPECT_GE(b.maxX, 100 + measured - 8) << text;
  }
}

TEST_P(LineBandTest, JustifiedLinesEndAtTheirWidth) {
  // Lines of different lengths justified to 60 cells of 8 pixels all end at the same column.
  for (const char* text : {"Este manual se lee como cualquier libro: p\xA0gina a p\xA0gina.",
                           "el centro y el nombre del programa a la derecha del todo",
                           "a b c d e f g h i j k l m n o p q r s t u v w x y z"}) {
    const InkBounds b = Drawn(text, 20, 60);
    EXPECT_LE(b.maxX, 20 + 60 * 8) << text;
    EXPECT_GE(b.maxX, 20 + 60 * 8 - 3) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, LineBandTest,
                         testing::Values(Screen{"lines200", graph::Adapter::cga, -1},
                                         Screen{"lines350", graph::Adapter::vga, graph::VGAMed},
                                         Screen{"lines480", graph::Adapter::vga, graph::VGAHi}),
                         [](const testing::TestParamInfo<Screen>& i) { return i.param.name; });

}  // namespace
}  // namespace lector
