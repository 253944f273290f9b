// The polygon alphabet and DrawOutlineText: every glyph one closed outline on its grid, counters
// left open by the joined contours, the pen's advance beyond the fitted width, the shadow lines
// and the empty title.
#include <algorithm>
#include <string>
#include <vector>

#include "figure_fixture.h"
#include "pictures/drawn_figures.h"
#include "pictures/polygon_alphabet.h"

namespace lector::test {
namespace {

constexpr int kFill = 9, kOutline = 15;

struct Glyph {
  std::vector<graph::PointType> points;
};

std::vector<Glyph> Glyphs() {
  std::vector<Glyph> glyphs;
  std::size_t at = 0;
  while (at < kGlyphOutlines.size()) {
    Glyph glyph;
    const auto n = static_cast<std::size_t>(kGlyphOutlines[at]);
    for (std::size_t i = 0; i < n; ++i)
      glyph.points.push_back({kGlyphOutlines[at + 1 + 2 * i], kGlyphOutlines[at + 2 + 2 * i]});
    glyphs.push_back(glyph);
    at += 1 + 2 * n;
  }
  return glyphs;
}

TEST(PolygonAlphabet, EveryGlyphIsOneClosedOutlineWithinItsLetterBox) {
  const std::vector<Glyph> glyphs = Glyphs();
  ASSERT_EQ(glyphs.size(), kLetterMetrics.size());
  const std::string single = "KQVWXYZ";
  for (std::size_t g = 0; g < glyphs.size(); ++g) {
    const auto& p = glyphs[g].points;
    const LetterMetrics& m = kLetterMetrics[g];
    SCOPED_TRACE(g);
    if (g < 26 && single.find(static_cast<char>('A' + g)) != std::string::npos) {
      ASSERT_EQ(p.size(), 1u);
      EXPECT_EQ(p[0].x, 0);
      EXPECT_EQ(p[0].y, 0);
      continue;
    }
    EXPECT_GE(p.size(), g == 'I' - 'A' ? 13u : 16u);
    EXPECT_LE(p.size(), 47u);
    EXPECT_EQ(p.front().x, p.back().x);
    EXPECT_EQ(p.front().y, p.back().y);
    const auto [minX, maxX] = std::minmax_element(
        p.begin(), p.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(
        p.begin(), p.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
    // From the pen to at most the advance (or the fitting width where that is wider), from the
    // top of its fitting height to the baseline or a little below it.
    EXPECT_EQ(minX->x, 0);
    EXPECT_LE(maxX->x, std::max(m.advance, m.fittingWidth));
    EXPECT_GE(minY->y, m.baseline - m.fittingHeight);
    EXPECT_LE(maxY->y, m.fittingHeight);
  }
}

// A title of one letter drawn at one pixel per grid unit: the letter's grid point (gx, gy) lies
// at (100 + gx, 100 − baseline + gy).
struct OneLetter {
  FigureBook b{kVga350};
  explicit OneLetter(char letter, int dx = 0, int dy = 0) {
    const auto glyph = static_cast<std::size_t>(letter == '\xa5' ? 26 : letter - 'A');
    const LetterMetrics& m = kLetterMetrics[glyph];
    graph::SetFillStyle(b.g(), graph::SolidFill, kFill);
    graph::SetColor(b.g(), kOutline);
    DrawOutlineText(b.reader, std::string(1, letter), 100, 100 - m.fittingHeight,
                    100 + m.fittingWidth + 1, 100, 2, dx, dy);
    baseline = m.baseline;
  }
  int At(int gx, int gy) const { return b.Pixel(100 + gx, 100 - baseline + gy); }
  int baseline = 0;
};

TEST(DrawOutlineText, CountersStayOpenAndStrokesAreFilled) {
  struct Case {
    char letter;
    std::vector<std::pair<int, int>> open, filled;
  };
  const Case cases[] = {
      {'A', {{20, 22}, {38, 10}}, {{20, 33}, {10, 40}, {35, 40}}},
      {'B', {{20, 12}, {20, 38}}, {{20, 24}, {8, 30}, {39, 38}}},
      {'D', {{22, 26}}, {{8, 26}, {38, 26}}},
      {'O', {{20, 26}}, {{3, 26}, {36, 26}, {20, 1}}},
      {'P', {{20, 14}, {25, 40}}, {{8, 40}, {20, 27}}},
      {'R', {{20, 14}}, {{36, 40}, {8, 40}}},
      {'\xa5', {{30, -1}, {20, 26}}, {{25, -4}, {8, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    const OneLetter l(c.letter);
    for (const auto& [x, y] : c.open) EXPECT_EQ(l.At(x, y), 0) << x << "," << y;
    for (const auto& [x, y] : c.filled) EXPECT_NE(l.At(x, y), 0) << x << "," << y;
  }
}

TEST(DrawOutlineText, ThePenMovesByTheAdvanceAndTheGap) {
  // The first character, then I, fitted at one pixel per unit: x2 = x1 + gap + W + 1. H and M
  // move on further than they take in the fitting, so the title ends beyond x2; the letters
  // without an outline take 40 in the fitting and move the pen by the gap only; a character
  // outside the alphabet does not move it at all.
  struct Case {
    std::string text;
    int fitting, advance;
  };
  for (const Case& c : {Case{"HI", 40, 52}, Case{"MI", 50, 62}, Case{"KI", 40, 2},
                        Case{"ZI", 40, 2}, Case{" I", 40, 42}, Case{"-I", 40, 0}}) {
    SCOPED_TRACE(c.text);
    FigureBook b(kVga350);
    graph::SetFillStyle(b.g(), graph::SolidFill, kFill);
    graph::SetColor(b.g(), kOutline);
    const int height = c.text[0] == 'M' ? 56 : 53;
    const int x2 = 100 + 2 + c.fitting + 20 + 1;
    DrawOutlineText(b.reader, c.text, 100, 100, x2, 100 + height, 2, 0, 0);
    int right = -1;
    for (int x = 0; x < 640; ++x)
      if (b.Pixel(x, 100 + height) != 0) right = x;
    // The I's bottom serif ends 20 right of its pen.
    EXPECT_EQ(right, 100 + c.advance + 20);
    EXPECT_EQ(right > x2, c.advance > c.fitting + 2);
  }
}

TEST(DrawOutlineText, ShadowLinesOnlyWhenTheOffsetsProductIsNotZero) {
  // The product is taken in 16 bits: 256 · 256 is 0 there.
  struct Case {
    int dx, dy;
    bool shadow;
  };
  for (const Case& c : {Case{0, 30, false}, Case{30, 0, false}, Case{256, 256, false},
                        Case{-40, -30, true}, Case{60, 80, true}}) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    const OneLetter l('I', c.dx, c.dy);
    int outside = 0;
    for (int y = 0; y < 350; ++y)
      for (int x = 0; x < 640; ++x)
        if ((x < 100 || x > 121 || y < 47 || y > 100) && l.b.Pixel(x, y) != 0) ++outside;
    EXPECT_EQ(outside > 0, c.shadow);
    if (c.shadow) {
      EXPECT_EQ(l.b.Pixel(100 + c.dx, 47 + c.dy), kOutline);
    }
  }
}

TEST(DrawOutlineText, AnEmptyTitleDrawsNothing) {
  for (const std::string text : {"", "abc"}) {
    FigureBook b(kVga350);
    graph::SetFillStyle(b.g(), graph::SolidFill, kFill);
    graph::SetColor(b.g(), kOutline);
    DrawOutlineText(b.reader, text, 100, 100, 300, 150, 2, -20, -20);
    EXPECT_EQ(b.Count(0), 640 * 350);
  }
}

}  // namespace
}  // namespace lector::test
