// FitTextInBox and FitEnlargedLine: the sizes they find, the weights and what they restore.
#include <gtest/gtest.h>

#include "render/text_styles.h"
#include "render_fixture.h"

namespace lector {
namespace {

// Fits text to boxes and line widths on a simulated screen, then judges the result by the ink it
// leaves or by the size it sets. The box tests compare ink bounds with a reference drawn at a
// known size, with the edges of the box, or with the same text at weight 0. They rely on a blank
// screen before each drawing, since the bounds cover everything on it. The enlarged line tests
// read the user size instead, because that call leaves its style and size in force.
class FitTextTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // Style 7 and colour 15 are the values ExpectRestored looks for, so the two must change
    // together.
    SelectTextStyle(reader, 7);
    graph::SetColor(machine.graph, 15);
  }

  // The ink of text drawn once at (x, y) at the user size mx/100 × my/100 of font.
  InkBounds InkAt(int font, int mx, int my, int x, int y, std::string_view text) {
    // The first clearing keeps older ink out of the bounds, the second keeps the reference out of
    // the next drawing. The font and size stay changed, so a fit that follows has to put back the
    // defaults itself to pass ExpectRestored.
    ClearScreen();
    graph::SetTextStyle(machine.graph, font, graph::HorizDir, graph::UserCharSize);
    graph::SetUserCharSize(machine.graph, mx, 100, my, 100);
    graph::OutTextXY(machine.graph, x, y, text);
    const InkBounds b = Ink();
    ClearScreen();
    return b;
  }

  void ExpectRestored() {
    EXPECT_EQ(reader.text.currentTextStyle, 7);
    EXPECT_EQ(graph::GetTextSettings(machine.graph).font, graph::DefaultFont);
    const graph::UserSize& u = machine.graph.userSize;
    const UserCharSize& d = reader.text.defaultUserSize;
    EXPECT_EQ(u.multX, d.multX);
    EXPECT_EQ(u.multY, d.multY);
    EXPECT_EQ(graph::GetColor(machine.graph), 15);
  }
};

TEST_F(FitTextTest, EmptyBoxStopsAtHalfSize) {
  const InkBounds expected = InkAt(graph::TriplexFont, 50, 50, 200, 100, "Hola");
  // Left equals right and top equals bottom, yet the text is still drawn, at 50/100 from the box's
  // corner.
  FitTextInBox(reader, "Hola", 0, graph::TriplexFont, 200, 200, 100, 100);
  const InkBounds b = Ink();
  EXPECT_EQ(b.minX, expected.minX);
  EXPECT_EQ(b.maxX, expected.maxX);
  EXPECT_EQ(b.minY, expected.minY);
  EXPECT_EQ(b.maxY, expected.maxY);
  ExpectRestored();
}

TEST_F(FitTextTest, TextGrowsUntilItFillsTheBox) {
  // Both boxes lie within the sizes the library accepts (factors up to 10).
  for (int font : {graph::TriplexFont, graph::SmallFont}) {
    ClearScreen();
    FitTextInBox(reader, "Indice", 0, font, 100, 250, 100, 140);
    const InkBounds b = Ink();
    // The width measured with its tracking allowance reaches the box's right edge, so the
    // ink ends inside the box, short of it by no more than the allowance and a side bearing;
    // the capitals reach the box's height.
    EXPECT_GE(b.maxX, 250 - 150 / 19 - 8) << font;
    EXPECT_LE(b.maxX, 250) << font;
    // Rows are counted from the box's top at 100, so the lowest ink must lie on rows 139 to 151.
    EXPECT_GE(b.maxY - 100 + 1, 40) << font;
    EXPECT_LE(b.maxY - 100 + 1, 40 + 12) << font;
    ExpectRestored();
  }
}

TEST_F(FitTextTest, SearchStopsAtThirteenTimesTheSize) {
  const InkBounds expected = InkAt(graph::SmallFont, 1300, 1300, 0, 0, "I");
  // A lone "I" is too narrow to fill 630 columns even at 1300/100, so the limit ends the search,
  // not the box.
  FitTextInBox(reader, "I", 0, graph::SmallFont, 0, 630, 0, 470);
  const InkBounds b = Ink();
  EXPECT_EQ(b.maxX, expected.maxX);
  EXPECT_EQ(b.maxY, expected.maxY);
  ExpectRestored();
}

TEST_F(FitTextTest, WeightsRepeatTheText) {
  const int plain = [&] {
    FitTextInBox(reader, "Hola", 0, graph::SmallFont, 100, 300, 100, 140);
    return InkCount();
  }();
  // Extra columns left and right and extra rows on top, against weight 0: weight 3 starts two
  // columns earlier and ends two later.
  struct Case {
    int weight, widerLeft, widerRight, taller;
  };
  const Case cases[] = {{1, 1, 0, 0}, {2, 1, 1, 0}, {3, 2, 2, 0}, {4, 1, 1, 1}};
  ClearScreen();
  FitTextInBox(reader, "Hola", 0, graph::SmallFont, 100, 300, 100, 140);
  const InkBounds base = Ink();
  for (const Case& c : cases) {
    ClearScreen();
    FitTextInBox(reader, "Hola", c.weight, graph::SmallFont, 100, 300, 100, 140);
    const InkBounds b = Ink();
    EXPECT_EQ(b.minX, base.minX - c.widerLeft) << c.weight;
    EXPECT_EQ(b.maxX, base.maxX + c.widerRight) << c.weight;
    EXPECT_EQ(b.minY, base.minY - c.taller) << c.weight;
    EXPECT_GT(InkCount(), plain) << c.weight;
  }
  for (int weight : {5, 100, -1}) {
    ClearScreen();
    FitTextInBox(reader, "Hola", weight, graph::SmallFont, 100, 300, 100, 140);
    EXPECT_EQ(InkCount(), 0) << weight;
  }
  ExpectRestored();
}

TEST_F(FitTextTest, WeightsAboveAHundredSizeFromTheAnchorPairAndDrawNothing) {
  reader.text.anchorX = 300;
  reader.text.anchorY = 200;
  FitTextInBox(reader, "Hola", 101, graph::SmallFont, 50, 51, 60, 61);
  EXPECT_EQ(InkCount(), 0);
  ExpectRestored();
}

TEST_F(FitTextTest, EnlargedLineNarrowsUntilTheTextFits) {
  const std::string text = "Una linea bastante larga para la vista ampliada";
  const TextStyleMetrics m = FitEnlargedLine(reader, text, 20);
  EXPECT_EQ(m.advance, 17);
  EXPECT_EQ(m.baseline, 0);
  EXPECT_EQ(m.height, 30);
  EXPECT_EQ(reader.text.currentTextStyle, 1);
  // A copy, because the calls below overwrite the size in force.
  const graph::UserSize u = machine.graph.userSize;
  EXPECT_LT(u.multX, 100);
  EXPECT_EQ(u.multY, 100);
  graph::SetUserCharSize(machine.graph, 100, 100, 100, 100);
  // The room is 20 letters "a" at full width; the text has 47 characters, so it must narrow.
  const int target = graph::TextWidth(machine.graph, "a") * 20;
  graph::SetUserCharSize(machine.graph, u.multX, 100, 100, 100);
  EXPECT_LE(MarkupTextWidth(reader, text), target);
  // One percent more no longer fits, which shows that the width found is the largest whole
  // percentage that does.
  graph::SetUserCharSize(machine.graph, u.multX + 1, 100, 100, 100);
  EXPECT_GT(MarkupTextWidth(reader, text), target);
}

TEST_F(FitTextTest, EnlargedLineKeepsFullWidthForWidthZeroAndHalvesHeightOnSmallScreens) {
  FitEnlargedLine(reader, "texto", 0);
  EXPECT_EQ(machine.graph.userSize.multX, 100);
  Enter(graph::Adapter::cga);
  FitEnlargedLine(reader, "texto", 40);
  EXPECT_EQ(machine.graph.userSize.multX, 100);
  EXPECT_EQ(machine.graph.userSize.multY, 50);
}

}  // namespace
}  // namespace lector
