// The page renderer: the page geometry of the header bytes, the column overflow, the enlarged
// view's split, the centred heading, positioned text, the interruption by a waiting key, and the
// side panel of the enlarged view.
#include <gtest/gtest.h>

#include "../markup.h"
#include "page_fixture.h"
#include "render/page_geometry.h"
#include "render/page_renderer.h"
#include "render/page_state.h"
#include "render/text_styles.h"

namespace lector::test {
namespace {

// A page is rendered in style 0 (bitmap, 8 pixels a character) with the ink colour set.
struct RenderPageTest : testing::Test {
  PageReader p{graph::Adapter::vga, graph::VGAHi};
  void SetUp() override {
    SelectTextStyle(p.reader, 0);
    graph::SetColor(p.g(), p.reader.colours.inkColour);
  }
  void Render(const std::string& page, int widthValue = 64, int columns = 1) {
    p.LoadPages({page});
    RenderPage(p.reader, 1, widthValue, 0, columns);
  }
  const LinkTable& Links() { return p.reader.render.links; }
};

TEST_F(RenderPageTest, LineCountHeaderSharesTheScreenBetweenTheBars) {
  // N = 10 on 480 lines: (479 − 32) div 12 = 37, and the text starts one row below the bar.
  Render(Markup("{lines}{38}{link}5 a{plain}\n{link}6 b{plain}\n"));
  EXPECT_EQ(p.reader.render.textTop, 16 + 37);
  EXPECT_EQ(Links().top[2] - Links().top[1], 37);
  EXPECT_EQ(Links().target[1], 5);
}

TEST_F(RenderPageTest, StandardPageKeepsTheTitlesTextTopAndStepsByLineHeight) {
  p.reader.render.textTop = 39;
  Render(Markup("{link}5 a{plain}\n{link}6 b{plain}\n"));
  EXPECT_EQ(p.reader.render.textTop, 39);
  EXPECT_EQ(Links().top[2] - Links().top[1], p.reader.screen.lineHeight);
}

TEST_F(RenderPageTest, CarriageReturnAfterLineTwentyMovesToTheTopOfColumnTwo) {
  std::string page;
  for (int i = 0; i < 20; ++i) page += "linea\r\n";
  page += Markup("{link}7 arriba{plain}\n");
  Render(page, 32, 2);
  const RenderState& r = p.reader.render;
  EXPECT_TRUE(r.twoColumnPage);
  EXPECT_EQ(r.columnLeft, ColumnX(p.reader, r.lineWidth, 2, 2));
  EXPECT_EQ(Links().left[1], r.columnLeft);
  const int first = p.reader.render.links.top[1];
  Render(Markup("{link}7 arriba{plain}\n"), 32, 2);
  EXPECT_EQ(Links().top[1], first);
}

TEST(SplitEnlargedLine, CutsAtTheBreakNearestTheMiddle) {
  struct Case {
    std::string line;
    std::size_t h;
    std::string first, rest;
  };
  const Case cases[] = {
      {"aaaa bbbb", 5, "aaaa", "bbbb"},               // a space at h
      {"aaaaa bbbbbbbb", 8, "aaaaa", "bbbbbbbb"},     // nearest on the left
      {"aaaaaaaaa bb", 8, "aaaaaaaaa", "bb"},         // nearest on the right
      {"aa bbbbbb cc", 8, "aa bbbbbb", "cc"},         // two steps right beat five steps left
      {Markup("aaaa{shy}bbbb"), 5, "aaaa-", "bbbb"},  // a soft hyphen shows as "-"
      {"aaaaaaaaaa", 5, "aaaaaaaaaa", ""},            // no break: not cut
      {"short", 8, "short", ""},                      // not longer than h
  };
  for (const Case& c : cases) {
    std::string line = c.line;
    EXPECT_EQ(SplitEnlargedLine(line, c.h), c.rest) << c.line;
    EXPECT_EQ(line, c.first) << c.line;
  }
}

TEST_F(RenderPageTest, EnlargedViewSplitsLongLinesAndRejoinsShortHalves) {
  p.reader.render.focusMode = true;
  // 64 characters: cut near 32, the halves drawn on two rows 44 pixels apart on 480 lines.
  const std::string longLine =
      Markup("uno dos tres cuatro cinco seis siete ocho nueve {link}9 diez{plain} once do");
  ASSERT_EQ(longLine.size(), 64u);
  Render(longLine + "\r\n");
  EXPECT_TRUE(p.reader.render.twoColumnPage);
  EXPECT_EQ(Links().left[1] > 70, true);
  const int splitTop = Links().top[1];
  // 35 characters: the halves together fit in 36 and are drawn as one row.
  Render(Markup("uno dos tres cuatro cinco {link}9 diez{plain}\n"));
  const int joinedTop = Links().top[1];
  EXPECT_EQ(splitTop - joinedTop, 44);
}

TEST_F(RenderPageTest, HeadingThatLeavesItsHighlightOpenIsClosed) {
  graph::SetColor(p.g(), p.reader.colours.inkColour);
  Render(Markup("{centre}{hi}Titulo\n{lf}texto\n"));
  const int top = p.reader.render.textTop + 2 * p.reader.screen.lineHeight;
  int ink = 0, yellow = 0;
  for (int y = top; y < top + p.reader.screen.lineHeight; ++y)
    for (int x = 0; x < 640; ++x) {
      ink += p.Pixel(x, y) == p.reader.colours.inkColour;
      yellow += p.Pixel(x, y) == 14;
    }
  EXPECT_GT(ink, 0);
  EXPECT_EQ(yellow, 0);
  EXPECT_GT(p.Count(14), 0);  // the heading itself is highlighted
}

TEST_F(RenderPageTest, SearchHitIsHighlightedForItsLength) {
  // Page 1 starts after the three page-end lines of the special pages, at offset 9.
  p.reader.search.searchHitOffset = 9 + 2;
  p.reader.search.searchHighlightLength = 2;
  Render("abcdef\r\n");
  const RenderState& r = p.reader.render;
  int inside = 0, outside = 0;
  for (int y = r.textTop; y < r.textTop + 20; ++y)
    for (int x = r.columnLeft; x < r.columnLeft + 48; ++x)
      (x >= r.columnLeft + 16 && x < r.columnLeft + 32 ? inside : outside) += p.Pixel(x, y) == 14;
  EXPECT_GT(inside, 0);
  EXPECT_EQ(outside, 0);
}

TEST_F(RenderPageTest, PositionedTextModeZeroTakesXAndYAsScreenPositions) {
  p.reader.render.textTop = 39;
  Render(Markup(
      "{at}0,0,0,100,0,50,0,{link}7 X{plain}{/at} \n{at}0,0,1,10,1,0,0,{link}8 Y{plain}{/at} \n"));
  EXPECT_EQ(Links().left[1], 100);
  EXPECT_EQ(Links().left[2], p.reader.render.columnLeft + 10);
  EXPECT_EQ(Links().top[2] - Links().top[1], 39 - 50);
}

TEST_F(RenderPageTest, PgDnWaitingStopsThePageAndXDoesNot) {
  p.reader.directory.lastPage = 10;
  console::PushKey(p.machine.console, {'x', 45});
  Render("texto de la pagina\r\n");
  EXPECT_FALSE(p.reader.render.pageInterrupted);
  const int drawn = p.Count(p.reader.colours.inkColour);
  EXPECT_GT(drawn, 0);
  console::FlushKeyboard(p.machine.console);

  p.Clear();
  console::PushKey(p.machine.console, {0, 81});
  Render("texto de la pagina\r\n");
  EXPECT_TRUE(p.reader.render.pageInterrupted);
  EXPECT_EQ(p.Count(p.reader.colours.inkColour), 0);
  EXPECT_EQ(p.machine.console.keyboard.size(), 1u);
}

TEST_F(RenderPageTest, EnlargedPanelMarksTheQuarterOnAWhiteMapAndKeepsYellow) {
  RenderState& r = p.reader.render;
  r.focusColumn = 2;
  r.focusLine = 11;
  const graph::Rgb18 yellow = p.g().dac[62];
  DrawEnlargedPanel(p.reader, false);
  EXPECT_EQ(p.g().dac[62].b, yellow.b);
  const int t = p.reader.screen.maxY - 16 - ScaleY(p.reader, 40);
  EXPECT_EQ(p.Pixel(10, t + 3), 15);  // the map
  // Column 2 from line 11: x 25..43, y t + ScaleY(16)..t + ScaleY(31), outlined in colour 0.
  EXPECT_EQ(p.Pixel(25, t + ScaleY(p.reader, 20)), 0);
  EXPECT_EQ(p.Pixel(43, t + ScaleY(p.reader, 20)), 0);
  EXPECT_EQ(p.Pixel(15, t + ScaleY(p.reader, 20)), 15);
  EXPECT_EQ(graph::GetFillSettings(p.g()).colour, p.reader.colours.fillColour);
}

}  // namespace
}  // namespace lector::test
