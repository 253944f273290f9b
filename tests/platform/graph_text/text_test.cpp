// Text operations: settings and their errors, metrics, placement, the current position, write
// modes, clipping and the composed glyphs of the stroked fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graph/graph.h"

namespace lector::graph {
namespace {

// Checks text by what reaches the framebuffer: a test sets a style, draws, and then scans the
// pixels for the box they fill or compares whole screens. The fixture starts graphics and
// registers both stroked fonts, because a style that names an unregistered font is refused. The
// scan covers the entire screen, so earlier drawing has to be wiped before a new measurement.
// Other tests compare the measured width with the distance the current position moves.
struct Bounds {
  // The box starts inside out, so the first lit pixel replaces all four values. With no pixel at
  // all maxX stays -1, which is the test for empty.
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  bool empty() const { return maxX < 0; }
};

class TextTest : public testing::Test {
 protected:
  void SetUp() override {
    int driver = Detect, mode = 0;
    InitGraph(g, driver, mode, "");
    RegisterBGIfont(g, TriplexFont);
    RegisterBGIfont(g, SmallFont);
  }

  Bounds Ink() const {
    Bounds b;
    for (int y = 0; y < g.info.height; ++y)
      for (int x = 0; x < g.info.width; ++x)
        if (g.pixels[static_cast<std::size_t>(y * g.info.width + x)]) {
          b = {std::min(b.minX, x), std::min(b.minY, y), std::max(b.maxX, x), std::max(b.maxY, y)};
        }
    return b;
  }

  // Returns a copy of the screen, so that a later call can be compared with it, and leaves the
  // drawing in place for Ink(). It keeps the current write mode and justification.
  std::vector<std::uint8_t> Drawn(int font, int size, const std::string& text) {
    std::fill(g.pixels.begin(), g.pixels.end(), 0);
    SetTextStyle(g, font, HorizDir, size);
    OutTextXY(g, 100, 100, text);
    return g.pixels;
  }

  Graph g;
};

TEST_F(TextTest, StrokedWidthsGrowWithTheSize) {
  for (int font : {TriplexFont, SmallFont}) {
    int last = 0;
    for (int size = 1; size <= 10; ++size) {
      SetTextStyle(g, font, HorizDir, size);
      const int w = TextWidth(g, "Hola, mundo");
      EXPECT_GT(w, last) << font << " size " << size;
      last = w;
    }
  }
}

// Capitals at size 3 (scale 1): triplex 18 pixels, small 7.
constexpr int kTriplexCap = 18;
constexpr int kSmallCap = 7;

// Height follows the font and the size, not the letters: a lone "x" reports the height of a
// capital. Size 6 doubles triplex to 36, and size 9 makes the small font 4 * 7 = 28.
TEST_F(TextTest, StrokedHeightIsTheScaledCapitalHeight) {
  SetTextStyle(g, TriplexFont, HorizDir, 3);
  EXPECT_EQ(TextHeight(g, "x"), kTriplexCap);
  SetTextStyle(g, TriplexFont, HorizDir, 6);
  EXPECT_EQ(TextHeight(g, "x"), 2 * kTriplexCap);
  SetTextStyle(g, SmallFont, HorizDir, 9);
  EXPECT_EQ(TextHeight(g, "x"), 4 * kSmallCap);
  SetTextStyle(g, SmallFont, HorizDir, UserCharSize);
  // The pairs are multiplier and divisor, first for width and then for height: three times as wide
  // and twice as high, so 7 becomes 14.
  SetUserCharSize(g, 3, 1, 2, 1);
  EXPECT_EQ(TextHeight(g, "x"), 2 * kSmallCap);
  const int wide = TextWidth(g, "abc");
  SetUserCharSize(g, 1, 1, 2, 1);
  // Each glyph's advance is rounded to whole pixels on its own.
  EXPECT_NEAR(wide, 3 * TextWidth(g, "abc"), 3);
}

// The pen's travel over a text, drawn at once with OutText from x = 0.
int Travel(Graph& g, std::string_view text) {
  // Starting from 0 makes the final position the distance travelled. This works only for
  // left-justified horizontal text, since OutText leaves the position alone otherwise.
  g.cpX = 0;
  OutText(g, text);
  return g.cpX;
}

TEST_F(TextTest, UserSizedTextIsMeasuredWithATrackingAllowance) {
  const std::string text = "Las p\xA0ginas del libro, a\xA4o 1994";
  for (int font : {TriplexFont, SmallFont}) {
    SetTextStyle(g, font, HorizDir, UserCharSize);
    // For each height the width factor stays 14/10. TextWidth reports more than the pen travels: a
    // measured 201, for example, means 201 * 95 / 100 = 190 pixels drawn.
    for (int multY : {10, 16, 18}) {
      SetUserCharSize(g, 14, 10, multY, 10);
      const int drawn = Travel(g, text);
      int oneByOne = 0;
      // Drawing letter by letter has to cover the same distance, so an advance can't depend on the
      // neighbouring letters.
      for (char c : text) oneByOne += Travel(g, std::string(1, c));
      EXPECT_EQ(oneByOne, drawn) << font;
      // 95 % of the measured width, rounded down, is the width the text is drawn in.
      EXPECT_EQ(TextWidth(g, text) * 95 / 100, drawn) << font << " " << multY;
    }
    // At a numbered size there is no allowance, and the measured width is exactly the travel.
    SetTextStyle(g, font, HorizDir, 4);
    EXPECT_EQ(TextWidth(g, text), Travel(g, text)) << font;
  }
}

TEST_F(TextTest, FullBlockIsAnEmptySpaceInTheStrokedFonts) {
  for (int font : {TriplexFont, SmallFont}) {
    SetTextStyle(g, font, HorizDir, 4);
    EXPECT_EQ(TextWidth(g, "\xDB"), TextWidth(g, " ")) << font;
    // Rules out that the two widths above agree merely because both are zero.
    EXPECT_GT(TextWidth(g, " "), 0);
    Drawn(font, 4, "\xDB");
    EXPECT_TRUE(Ink().empty()) << font;
  }
}

TEST_F(TextTest, AccentedLettersAreComposedInBothStrokedFonts) {
  // Each code page 437 code is paired with the plain character it resembles. The codes are
  // unsigned so that those above 0x7F print as positive numbers.
  const std::pair<unsigned char, char> letters[] = {
      {0x8E, 'A'}, {0x8F, 'A'}, {0x90, 'E'}, {0x99, 'O'}, {0x9A, 'U'}, {0x80, 'C'}, {0xA5, 'N'},
      {0x81, 'u'}, {0x82, 'e'}, {0x83, 'a'}, {0x84, 'a'}, {0x85, 'a'}, {0x86, 'a'}, {0x87, 'c'},
      {0x88, 'e'}, {0x89, 'e'}, {0x8A, 'e'}, {0x8B, 'i'}, {0x8C, 'i'}, {0x8D, 'i'}, {0x91, 'a'},
      {0x92, 'A'}, {0x93, 'o'}, {0x94, 'o'}, {0x95, 'o'}, {0x96, 'u'}, {0x97, 'u'}, {0x98, 'y'},
      {0xA0, 'a'}, {0xA1, 'i'}, {0xA2, 'o'}, {0xA3, 'u'}, {0xA4, 'n'}, {0xA6, 'a'}, {0xA7, 'o'},
      {0xA8, '?'}, {0xAD, '!'}, {0xAE, '<'}, {0xAF, '>'}};
  for (int font : {TriplexFont, SmallFont})
    for (auto [code, base] : letters) {
      // The copy and the Ink() check must both come before the second Drawn, which wipes the
      // screen to draw the base character.
      const auto accented = Drawn(font, 4, std::string(1, static_cast<char>(code)));
      EXPECT_FALSE(Ink().empty()) << font << " code " << int{code};
      EXPECT_NE(accented, Drawn(font, 4, std::string(1, base))) << font << " code " << int{code};
    }
}

TEST_F(TextTest, BitmapFontMetricsAreEightPixelsTimesTheSize) {
  for (int size = 1; size <= 10; ++size) {
    SetTextStyle(g, DefaultFont, HorizDir, size);
    EXPECT_EQ(TextWidth(g, "abc"), 24 * size);
    EXPECT_EQ(TextHeight(g, "abc"), 8 * size);
  }
  // At size 2 the cell is 16 pixels square, so from (10, 20) its last column is 10 + 16 - 1 = 25
  // and its last row 35.
  SetTextStyle(g, DefaultFont, HorizDir, 2);
  OutTextXY(g, 10, 20, "\xDB");
  const Bounds b = Ink();
  EXPECT_EQ(b.minX, 10);
  EXPECT_EQ(b.minY, 20);
  EXPECT_EQ(b.maxX, 25);
  EXPECT_EQ(b.maxY, 35);
}

TEST_F(TextTest, OutTextAdvancesOnlyLeftJustifiedHorizontalText) {
  for (int font : {DefaultFont, TriplexFont}) {
    SetTextStyle(g, font, HorizDir, 2);
    g.cpX = 30;
    g.cpY = 40;
    OutText(g, "abc");
    EXPECT_EQ(g.cpX, 30 + TextWidth(g, "abc"));
    EXPECT_EQ(g.cpY, 40);
    // Text placed by coordinates leaves the current position alone, and so does the centred
    // OutText that follows; the expected value therefore stays the same three times.
    OutTextXY(g, 5, 5, "abc");
    EXPECT_EQ(g.cpX, 30 + TextWidth(g, "abc"));
    SetTextJustify(g, CenterText, TopText);
    OutText(g, "abc");
    EXPECT_EQ(g.cpX, 30 + TextWidth(g, "abc"));
    // The justification outlives the loop pass, so it is put back for the next font, whose text
    // must advance again.
    SetTextJustify(g, LeftText, TopText);
  }
}

struct Placement {
  int horiz, vert;
  int minX, minY, maxX, maxY;  // of two full blocks at size 1 drawn at (100, 100)
};

// Takes the started graphics from TextTest and adds the table row. No style is set in the test, so
// it relies on the bitmap font at size 1 being selected after InitGraph.
class BitmapPlacementTest : public TextTest, public testing::WithParamInterface<Placement> {};

// The two blocks cover 16 by 8 pixels. Centred, they start at 100 - 8 = 92 and 100 - 4 = 96; right
// and bottom justified, at 84 and 92. In that last case they end at 99, so the given point itself
// is not covered.
TEST_P(BitmapPlacementTest, JustificationPlacesTheCellsAsDocumented) {
  const Placement p = GetParam();
  SetTextJustify(g, p.horiz, p.vert);
  OutTextXY(g, 100, 100, "\xDB\xDB");
  const Bounds b = Ink();
  EXPECT_EQ(b.minX, p.minX);
  EXPECT_EQ(b.minY, p.minY);
  EXPECT_EQ(b.maxX, p.maxX);
  EXPECT_EQ(b.maxY, p.maxY);
}

INSTANTIATE_TEST_SUITE_P(Justifications, BitmapPlacementTest,
                         testing::Values(Placement{LeftText, TopText, 100, 100, 115, 107},
                                         Placement{CenterText, CenterText, 92, 96, 107, 103},
                                         Placement{RightText, BottomText, 84, 92, 99, 99}));

TEST_F(TextTest, StrokedTextSitsOnItsBaselineOrHangsFromItsCapitals) {
  SetTextStyle(g, TriplexFont, HorizDir, 3);
  SetTextJustify(g, LeftText, BottomText);
  OutTextXY(g, 100, 100, "H");
  Bounds b = Ink();
  // Unlike the bitmap cells, stroked text touches the given row: the baseline lies on 100 and the
  // top on 82, which makes 19 rows for a height of 18.
  EXPECT_EQ(b.maxY, 100);
  EXPECT_EQ(b.minY, 100 - kTriplexCap);
  EXPECT_GE(b.minX, 100);
  std::fill(g.pixels.begin(), g.pixels.end(), 0);
  SetTextJustify(g, RightText, TopText);
  OutTextXY(g, 100, 100, "H");
  b = Ink();
  EXPECT_EQ(b.minY, 100);
  EXPECT_EQ(b.maxY, 100 + kTriplexCap);
  EXPECT_LE(b.maxX, 100);
  // The strokes need not fill the advance, so the left edge is only bounded by the text width.
  EXPECT_GE(b.minX, 100 - TextWidth(g, "H"));
}

TEST_F(TextTest, VerticalTextTurnsCounterClockwise) {
  SetTextStyle(g, DefaultFont, VertDir, 1);
  OutTextXY(g, 100, 100, "\xDF");  // upper half block: its top turns to the left
  Bounds b = Ink();
  EXPECT_EQ(b.minX, 100);
  EXPECT_EQ(b.maxX, 103);
  EXPECT_EQ(b.minY, 100);
  EXPECT_EQ(b.maxY, 107);
  std::fill(g.pixels.begin(), g.pixels.end(), 0);
  // The first character, a left half block, takes the lower cell, rows 108 to 115. Turned, its
  // left half becomes the bottom half, so row 111 is blank and row 115 is lit.
  OutTextXY(g, 100, 100, "\xDD\xDB");  // the string reads upwards, its start at the bottom
  b = Ink();
  EXPECT_EQ(b.minY, 100);
  EXPECT_EQ(b.maxY, 115);
  EXPECT_EQ(g.pixels[static_cast<std::size_t>(111 * g.info.width + 100)], 0);
  EXPECT_NE(g.pixels[static_cast<std::size_t>(115 * g.info.width + 100)], 0);
}

TEST_F(TextTest, XorTextDrawnTwiceRestoresTheScreen) {
  // A varied background shows that the old values come back, not just a blank screen. Values 0 to
  // 6 combined with colour 9 stay within the 16 colours.
  for (std::size_t i = 0; i < g.pixels.size(); ++i) g.pixels[i] = static_cast<std::uint8_t>(i % 7);
  const auto before = g.pixels;
  g.writeMode = XORPut;
  g.colour = 9;
  for (int font : {DefaultFont, TriplexFont, SmallFont}) {
    SetTextStyle(g, font, HorizDir, 3);
    OutTextXY(g, 50, 60, "\x82\xA4\xA8 Xor text");
    EXPECT_NE(g.pixels, before);
    OutTextXY(g, 50, 60, "\x82\xA4\xA8 Xor text");
    EXPECT_EQ(g.pixels, before) << font;
  }
}

// Strokes are drawn one after the other, so with XORPut a pixel where two strokes meet is set
// twice and shows as it was.
TEST_F(TextTest, XorStrokesLeaveThePixelsWhereTheyMeet) {
  for (int font : {TriplexFont, SmallFont}) {
    const auto copied = Drawn(font, 4, "Xor meets");
    g.writeMode = XORPut;
    const auto xored = Drawn(font, 4, "Xor meets");
    // The next font's reference copy has to be drawn in the normal mode again.
    g.writeMode = CopyPut;
    int cancelled = 0;
    for (std::size_t i = 0; i < copied.size(); ++i) {
      // On a blank screen a pixel either keeps the text colour or has cancelled back to 0; another
      // value would mean a wrong combination.
      EXPECT_TRUE(xored[i] == 0 || xored[i] == copied[i]) << i;
      cancelled += copied[i] != 0 && xored[i] == 0;
    }
    EXPECT_GT(cancelled, 0) << font;
  }
}

TEST_F(TextTest, TextIsClippedToTheViewport) {
  // The text starts at (200 + 20, 200 + 10) = (220, 210), which leaves it 20 by 10 pixels. At size
  // 4 it is far larger, so the right and bottom edges have to cut it.
  g.viewPort = {200, 200, 239, 219, true};
  for (int font : {DefaultFont, TriplexFont}) {
    std::fill(g.pixels.begin(), g.pixels.end(), 0);
    SetTextStyle(g, font, HorizDir, 4);
    OutTextXY(g, 20, 10, "Clipped text");
    const Bounds b = Ink();
    EXPECT_FALSE(b.empty());
    EXPECT_GE(b.minX, 220);
    EXPECT_GE(b.minY, 210);
    EXPECT_LE(b.maxX, 239);
    EXPECT_LE(b.maxY, 219);
  }
}

// Each stroked glyph sets the same pixels around its origin and costs the same at every place
// and every time it is drawn, whatever was drawn before at other sizes and directions, however
// many.
TEST_F(TextTest, StrokedTextIsTheSameWhereverAndWheneverItIsDrawn) {
  struct Setting {
    int font, direction, size;
    UserSize user;
  };
  // Covers both fonts, both directions, and numbered as well as user sizes. The last four numbers
  // matter only with UserCharSize.
  const Setting settings[] = {{TriplexFont, HorizDir, 4, {}},
                              {TriplexFont, VertDir, 4, {}},
                              {SmallFont, HorizDir, UserCharSize, {3, 2, 5, 4}},
                              {SmallFont, HorizDir, 4, {}},
                              {SmallFont, VertDir, 6, {}},
                              {TriplexFont, HorizDir, UserCharSize, {1, 3, 2, 3}}};
  const std::string text =
      "Hola, \xA5"
      "and\xA3 Xy";
  Timing timing;
  auto draw = [&](Graph& on, const Setting& s, int x, int y) {
    std::fill(on.pixels.begin(), on.pixels.end(), 0);
    on.userSize = s.user;
    SetTextStyle(on, s.font, s.direction, s.size);
    // The clock is read after the style is set, so the difference is the cost of the text alone,
    // even though both graphs share one Timing.
    const std::int64_t before = timing.now;
    on.timing = &timing;
    OutTextXY(on, x, y, text);
    return timing.now - before;
  };
  for (const Setting& s : settings) {
    // A new graph that has drawn nothing else supplies the reference pixels and cost for this
    // setting.
    Graph fresh;
    int driver = Detect, mode = 0;
    InitGraph(fresh, driver, mode, "");
    RegisterBGIfont(fresh, TriplexFont);
    RegisterBGIfont(fresh, SmallFont);
    const std::int64_t cost = draw(fresh, s, 100, 200);
    // Seventeen other sizes are drawn on the shared graph first, so anything kept from them would
    // show up in the comparison below.
    for (int n = 1; n <= 17; ++n) draw(g, {s.font, s.direction, UserCharSize, {n, 7, 8, n}}, 9, 99);
    EXPECT_EQ(draw(g, s, 100, 200), cost);
    EXPECT_EQ(g.pixels, fresh.pixels) << s.font << " " << s.direction << " " << s.size;
    EXPECT_EQ(draw(g, s, 137, 221), cost);
    std::vector<std::uint8_t> moved(fresh.pixels.size(), 0);
    // Builds the expected screen by shifting the reference 37 right and 21 down, matching the move
    // from (100, 200) to (137, 221). The loop limits keep the target inside the buffer, and the
    // uncovered top and left edges stay 0.
    for (int y = 0; y + 21 < g.info.height; ++y)
      for (int x = 0; x + 37 < g.info.width; ++x)
        moved[static_cast<std::size_t>((y + 21) * g.info.width + x + 37)] =
            fresh.pixels[static_cast<std::size_t>(y * g.info.width + x)];
    EXPECT_EQ(g.pixels, moved) << s.font << " " << s.direction << " " << s.size;
  }
}

// Text cut by the viewport keeps the pixels inside it; the ink of text, cut or not, is the box
// of the pixels it drew.
TEST_F(TextTest, StrokedTextCutByTheViewportKeepsWhatIsInside) {
  g.inkLog.on = true;
  auto inkOf = [&](const char* text) {
    // Each call opens its own run, so the box covers this text only. Runs are numbered from 1
    // while the boxes are stored from 0, hence the - 1 below.
    g.inkLog.run = StartInkRun(g);
    OutTextXY(g, 100, 100, text);
    const InkBox b = g.inkLog.ink.at(static_cast<std::size_t>(g.inkLog.run - 1));
    return Bounds{b.x1, b.y1, b.x2, b.y2};
  };
  auto same = [](const Bounds& a, const Bounds& b) {
    return a.minX == b.minX && a.minY == b.minY && a.maxX == b.maxX && a.maxY == b.maxY;
  };
  SetTextStyle(g, TriplexFont, HorizDir, 4);
  const Bounds wholeInk = inkOf("Cut text");
  EXPECT_TRUE(same(wholeInk, Ink()));
  const auto whole = g.pixels;
  std::fill(g.pixels.begin(), g.pixels.end(), 0);
  // The viewport still begins at (0, 0), so the text keeps its place and can be compared pixel by
  // pixel with the whole one.
  g.viewPort = {0, 0, 150, 110, true};
  const Bounds cutInk = inkOf("Cut text");
  for (int y = 0; y < g.info.height; ++y)
    for (int x = 0; x < g.info.width; ++x) {
      const auto i = static_cast<std::size_t>(y * g.info.width + x);
      ASSERT_EQ(g.pixels[i], x <= 150 && y <= 110 ? whole[i] : 0) << x << "," << y;
    }
  // Without this check, a cut that removed all the text could go unnoticed.
  EXPECT_FALSE(Ink().empty());
  EXPECT_TRUE(same(cutInk, Ink()));
}

TEST_F(TextTest, InvalidSettingsAreRefusedAndKept) {
  SetTextStyle(g, TriplexFont, HorizDir, 4);
  SetTextJustify(g, CenterText, BottomText);
  // Taken after valid calls with settings other than the defaults, so a refusal that reset them
  // would be noticed as well.
  const TextSettings kept = GetTextSettings(g);
  auto refused = [&](int result) {
    EXPECT_EQ(GraphResult(g), result);
    const TextSettings now = GetTextSettings(g);
    EXPECT_EQ(now.font, kept.font);
    EXPECT_EQ(now.direction, kept.direction);
    EXPECT_EQ(now.charSize, kept.charSize);
    EXPECT_EQ(now.horiz, kept.horiz);
    EXPECT_EQ(now.vert, kept.vert);
  };
  SetTextStyle(g, 3, HorizDir, 1);
  refused(grInvalidFontNum);
  SetTextStyle(g, -1, HorizDir, 1);
  refused(grInvalidFontNum);
  SetTextStyle(g, SmallFont, 2, 1);
  refused(grError);
  // The largest numbered size is 10.
  SetTextStyle(g, SmallFont, HorizDir, 11);
  refused(grError);
  SetTextJustify(g, 3, TopText);
  refused(grError);
  SetTextJustify(g, LeftText, -1);
  refused(grError);
  const UserSize size = g.userSize;
  // A zero divisor can't give a scale, so the call is refused and the previous size stays.
  SetUserCharSize(g, 1, 0, 1, 1);
  refused(grError);
  EXPECT_EQ(g.userSize.divX, size.divX);

  // No fonts are registered here. SmallFont is a known number, so the result is grInvalidFont
  // rather than grInvalidFontNum, and DefaultFont is the one selected.
  Graph bare;
  int driver = Detect, mode = 0;
  InitGraph(bare, driver, mode, "");
  SetTextStyle(bare, SmallFont, HorizDir, 4);
  EXPECT_EQ(GraphResult(bare), grInvalidFont);
  EXPECT_EQ(GetTextSettings(bare).font, DefaultFont);
}

}  // namespace
}  // namespace lector::graph
