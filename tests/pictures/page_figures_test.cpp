// The page figures on a book made here: where each placed picture lands on every screen class,
// the pictures that show only their cleared rectangle, the message table and the titled panel
// with their messages, the page 2 banner, what a figure puts back, and what stays safe with
// message numbers outside the tables, colours above the screen's and drawing past its edges.
#include <algorithm>
#include <climits>

#include "picture_fixture.h"
#include "pictures/figure_recipes.h"
#include "render/page_geometry.h"
#include "render/text_styles.h"

namespace lector::test {
namespace {

struct Box {
  int x1, y1, x2, y2;
  bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Box& b) {
  return o << "(" << b.x1 << "," << b.y1 << ")-(" << b.x2 << "," << b.y2 << ")";
}

constexpr Box kWholeScreen{0, 0, 719, 479};
constexpr Box kNone{-1, -1, -1, -1};

// The book's pictures: four-plane ones in one colour, 1-bit ones set on their left half.
struct Picture {
  int number, width, height, colour;  // colour 0: a 1-bit picture
};
constexpr Picture kPictures[] = {
    {6, 40, 20, 5},  {7, 48, 12, 9},   {9, 56, 18, 3},  {10, 64, 30, 11}, {11, 48, 24, 0},
    {12, 40, 20, 0}, {13, 72, 26, 13}, {14, 56, 28, 0}, {15, 32, 20, 3},  {16, 32, 20, 0},
    {17, 80, 40, 5}, {20, 24, 16, 3},  {21, 24, 16, 0}, {22, 32, 14, 3},  {23, 32, 14, 0},
    {24, 40, 22, 3}, {25, 64, 32, 0},
};
constexpr int kLastPicture = 25;

SamplePicture SampleOf(const Picture& p) {
  SamplePicture s;
  s.width = p.width;
  s.height = p.height;
  s.planes = p.colour == 0 ? 1 : 4;
  const int w = p.width, colour = p.colour;
  s.colour = [w, colour](int x, int) { return colour != 0 ? colour : x < w / 2 ? 1 : 0; };
  return s;
}

// A book "15" whose picture file holds the pictures above (the others a small 1-bit one), with
// the banner message and messages 100 (a title) to 131 for the message figures.
struct FigureBook : PictureBook {
  explicit FigureBook(const Screen& s = kVga350) : PictureBook(s) {
    SetDefaultTextMetrics(reader);
    std::map<int, std::string> messages = {{27, "LIBRO"}, {41, ".cpz"}, {100, "MMMM"}};
    for (int i = 101; i <= 131; ++i) messages[i] = "MMMM";
    SetMessages(messages);
    BookDirectory& d = reader.directory;
    d.bookCode = "15";
    d.pictureChunkCount = kLastPicture + 1;
    Bytes file;
    for (int n = 1; n <= kLastPicture; ++n) {
      SamplePicture sample = SampleOf({n, 8, 1, 0});
      for (const Picture& p : kPictures)
        if (p.number == n) sample = SampleOf(p);
      const Bytes record = LiteralStream(DecodedPicture(sample));
      d.pictureChunkSizeTable[static_cast<std::size_t>(n + 1)] =
          static_cast<std::uint16_t>(record.size());
      file.insert(file.end(), record.begin(), record.end());
    }
    Write("15.cpz", file);
    reader.render.textTop = 40;
  }

  // The message number base + M of message 100.
  int M(int message = 100) const { return message - reader.messages.messageCount; }

  // The smallest box holding every pixel of colour c inside `area`.
  Box Bounds(int c, Box area = kWholeScreen) const {
    const graph::Graph& g = machine.graph;
    Box b{INT32_MAX, INT32_MAX, -1, -1};
    for (int y = std::max(area.y1, 0); y <= std::min(area.y2, g.info.height - 1); ++y)
      for (int x = std::max(area.x1, 0); x <= std::min(area.x2, g.info.width - 1); ++x)
        if (Pixel(x, y) == c)
          b = {std::min(b.x1, x), std::min(b.y1, y), std::max(b.x2, x), std::max(b.y2, y)};
    return b.x2 < 0 ? kNone : b;
  }

  // The DAC registers as levels, three a register.
  std::vector<int> Dac() const {
    std::vector<int> out;
    for (const graph::Rgb18& d : machine.graph.dac) out.insert(out.end(), {d.r, d.g, d.b});
    return out;
  }

  int Count(int c, Box area = kWholeScreen) const {
    int n = 0;
    const graph::Graph& g = machine.graph;
    for (int y = std::max(area.y1, 0); y <= std::min(area.y2, g.info.height - 1); ++y)
      for (int x = std::max(area.x1, 0); x <= std::min(area.x2, g.info.width - 1); ++x)
        n += Pixel(x, y) == c;
    return n;
  }

  void Show(std::uint8_t letter, int n = 0) { ShowPageFigure(reader, letter, n); }
};

struct PlacedCase {
  const Screen* screen;
  std::uint8_t letter;
  int n;
  int colour;
  Box expected;
  Box area = kWholeScreen;
};

void ExpectPlaced(const std::vector<PlacedCase>& cases) {
  for (const PlacedCase& c : cases) {
    SCOPED_TRACE(std::string(c.screen->name) + " letter " + static_cast<char>(c.letter) +
                 std::to_string(c.n));
    FigureBook b(*c.screen);
    b.Show(c.letter, c.n);
    EXPECT_EQ(b.Bounds(c.colour, c.area), c.expected);
  }
}

TEST(PageFigures, PicturesLandWhereTheirRecipesPlaceThemOn350Lines) {
  const Screen* v = &kVga350;
  ExpectPlaced({
      {v, '1', 0, 11, {288, 160, 351, 189}},
      {v, '2', 0, 5, {105, 17, 144, 36}},
      {v, '2', 0, 9, {105, 37, 152, 48}},  // picture 7 right under picture 6
      {v, '3', 0, 15, {300, 165, 319, 184}},
      {v, '3', 0, 1, {320, 165, 339, 184}},  // the clear bits in the paper colour
      {v, '7', 0, 3, {300, 164, 339, 185}},
      {v, 'o', 0, 5, {280, 155, 359, 194}},
      {v, 'q', 0, 3, {292, 40, 347, 57}},  // under the page's top
      {v, '6', 1, 13, {284, 162, 355, 187}},
      {v, '6', 2, 5, {280, 155, 359, 194}},
      {v, '6', 1, 8, {93, 40, 545, 309}, {91, 38, 547, 311}},  // the fill inside the bevels
      {v, 'n', 0, 3, {141, 46, 172, 65}},
      {v, 'n', 1, 3, {159, 54, 190, 67}},
      {v, 'n', 2, 3, {224, 48, 247, 63}},
      {v, 'n', 3, 3, {119, 48, 150, 61}},
      // The light page between the strips, and the picture's clear bits black on it.
      {v, 'f', 25, 15, {0, 16, 639, 333}},
      {v, 'f', 25, 0, {320, 159, 351, 190}, {0, 16, 639, 333}},
  });
}

TEST(PageFigures, PicturesLandWhereTheirRecipesPlaceThemOnEveryScreen) {
  const Screen *e = &kEga, *v = &kVga480, *c = &kCga, *h = &kHercules;
  ExpectPlaced({
      {e, '1', 0, 11, {288, 160, 351, 189}},
      {e, '2', 0, 9, {105, 37, 152, 48}},
      {e, 'n', 0, 15, {141, 46, 156, 65}},  // the 1-bit twin, set bits in ink 15
      {v, '1', 0, 11, {288, 225, 351, 254}},
      {v, '2', 0, 5, {105, 82, 144, 101}},
      {v, '2', 0, 9, {105, 102, 152, 113}},
      {v, 'n', 0, 3, {141, 57, 172, 76}},
      // Two-colour screens: picture 11 instead of 10, its set bits only.
      {c, '1', 0, 1, {296, 88, 319, 111}, {296, 88, 343, 111}},
      {h, '1', 0, 1, {336, 162, 359, 185}, {336, 162, 383, 185}},
      // Under the title strip on 200 lines, every second row of the plane.
      {c, '2', 0, 1, {105, 13, 144, 22}, {0, 0, 639, 22}},
      {c, '2', 0, 1, {105, 23, 152, 28}, {0, 23, 639, 199}},
      {h, '2', 0, 1, {145, 16, 184, 35}, {0, 0, 719, 35}},
      {h, '2', 0, 1, {145, 36, 192, 47}, {0, 36, 719, 347}},
      {c, 'n', 0, 1, {141, 26, 156, 35}},
      {h, 'n', 0, 1, {181, 46, 196, 65}},
      {v, '3', 0, 15, {300, 230, 319, 249}},
      {v, '7', 0, 3, {300, 229, 339, 250}},
      {v, 'o', 0, 5, {280, 220, 359, 259}},
      {v, 'q', 0, 3, {292, 40, 347, 57}},
      {v, '6', 1, 13, {284, 227, 355, 252}},
      {v, 'f', 25, 0, {320, 224, 351, 255}, {0, 16, 639, 463}},
      // Two-colour screens show one plane of a four-plane picture, on 200 lines every second
      // row of it, and put 1-bit pictures with their set bits in colour 1.
      {c, '3', 0, 1, {300, 95, 319, 104}},
      {c, '7', 0, 1, {300, 89, 339, 99}},
      {c, 'o', 0, 1, {280, 80, 359, 99}},
      {c, 'q', 0, 1, {292, 40, 347, 48}},
      {c, '6', 2, 1, {280, 80, 359, 99}},
      {c, 'f', 25, 1, {0, 9, 639, 190}},
      {c, 'f', 25, 0, {320, 92, 351, 107}, {0, 9, 639, 190}},
      {h, 'o', 0, 1, {320, 154, 399, 193}},
      {h, 'q', 0, 1, {332, 40, 387, 57}},
      {h, '6', 1, 1, {324, 161, 395, 186}},
      {h, 'f', 25, 0, {360, 158, 391, 189}, {0, 16, 719, 331}},
  });
}

TEST(PageFigures, LettersFourAndFiveShowOnlyTheClearedRectangle) {
  for (const Screen* s : {&kVga350, &kEga}) {
    SCOPED_TRACE(s->name);
    FigureBook four(*s);
    four.Show('4');
    EXPECT_EQ(four.Bounds(15), (Box{296, 163, 343, 186}));
    EXPECT_EQ(four.Count(15), 48 * 24);
    EXPECT_EQ(four.Count(0), 640 * 350 - 48 * 24);
    FigureBook five(*s);
    five.Show('5');
    EXPECT_EQ(five.Bounds(1), (Box{292, 161, 347, 188}));
    EXPECT_EQ(five.Count(0), 640 * 350 - 56 * 28);
  }
}

TEST(PageFigures, TheCentredPicture17LeavesTheAnchorUnderIt) {
  FigureBook b;
  b.Show('o');
  EXPECT_EQ(b.reader.text.anchorX, 280);
  EXPECT_EQ(b.reader.text.anchorY, 40 + 39);
}

TEST(PageFigures, FramedAndLightPicturesSetTheirDacColours) {
  struct Case {
    std::uint8_t letter;
    int n, reg;
    std::vector<int> levels;
  };
  for (const Case& c : {Case{'6', 1, 56, {12, 12, 60}}, Case{'6', 0, 56, {32, 32, 32}},
                        Case{'f', 25, 63, {58, 58, 58}}}) {
    FigureBook b;
    b.Show(c.letter, c.n);
    const std::vector<int> dac = b.Dac();
    const auto at = dac.begin() + 3 * c.reg;
    EXPECT_EQ(std::vector<int>(at, at + 3), c.levels) << c.letter << c.n;
  }
}

// The grey pictures leave the toolbar to be drawn again; numbers outside the four variants draw
// nothing and load no palette.
TEST(PageFigures, GreyPicturesMarkTheToolbarAndOtherVariantsDrawNothing) {
  for (const int n : {-1, 0, 3, 4, 100}) {
    FigureBook b;
    int marked = 0;
    b.reader.hooks.markToolbarNotDrawn = [&marked](Reader&) { ++marked; };
    const std::vector<int> dac = b.Dac();
    DrawGreyPicture(b.reader, n);
    const bool variant = n >= 0 && n <= 3;
    EXPECT_EQ(marked, variant ? 1 : 0) << n;
    EXPECT_EQ(b.Count(0) == 640 * 350, !variant) << n;
    EXPECT_EQ(b.Dac() == dac, !variant) << n;
  }
}

TEST(PageFigures, AFigureLeavesTheToolbarToBeDrawnAnew) {
  // Placement 1 on cga shows a picture as tall as the screen, over the toolbar strip.
  FigureBook b(kCga);
  int marked = 0;
  b.reader.hooks.markToolbarNotDrawn = [&marked](Reader&) { ++marked; };
  b.Show('1');
  EXPECT_GE(marked, 1);
}

TEST(PageFigures, PlacementsAndTheBannerKeepOutOfAHiddenFirstQuarter) {
  for (const char letter : std::string_view("123457")) {
    FigureBook b;
    RenderState& r = b.reader.render;
    r.focusMode = r.twoColumnPage = true;
    r.focusColumn = 2;
    b.Show(static_cast<std::uint8_t>(letter));
    EXPECT_EQ(b.Count(0), 640 * 350) << letter;
    if (letter == '1') {
      DrawPageTwoBanner(b.reader, 149, 26);
      EXPECT_EQ(b.Count(0), 640 * 350);
    }
  }
}

// What a figure changes of the drawing state is put back, and a letter without a figure draws
// nothing.
TEST(PageFigures, FiguresPutBackThePenColourFillAndStyle) {
  constexpr std::uint8_t kLetters[] = {'z', 'i', 'X', 0, 'k', 'b', 'f', '6', '1'};
  for (const std::uint8_t letter : kLetters) {
    FigureBook b;
    graph::Graph& g = b.g();
    SelectTextStyle(b.reader, 3);
    graph::SetColor(g, 4);
    graph::SetFillStyle(g, graph::HatchFill, 2);
    graph::MoveTo(g, 123, 45);
    b.Show(letter, letter == 'f' ? 25 : b.M());
    SCOPED_TRACE(static_cast<char>(letter));
    EXPECT_EQ(graph::GetX(g), 123);
    EXPECT_EQ(graph::GetY(g), 45);
    EXPECT_EQ(graph::GetColor(g), 4);
    EXPECT_EQ(graph::GetFillSettings(g).pattern, graph::HatchFill);
    EXPECT_EQ(graph::GetFillSettings(g).colour, 2);
    EXPECT_EQ(b.reader.text.currentTextStyle, 3);
    const bool drawsSomething =
        std::string_view("kbf61").find(static_cast<char>(letter)) != std::string_view::npos;
    EXPECT_EQ(b.Count(0) < 640 * 350, drawsSomething);
  }
}

// The message table's list: the part right of cx + 70 inside the right panel, by rows.
Box ListRows(const FigureBook& b, int firstRow, int lastRow) {
  const int cx = b.reader.screen.centreX;
  return {cx + 72, firstRow, cx + 290, lastRow};
}

TEST(MessageTable, ShortScreensDrawOnlyTheFirst17Lines) {
  struct Case {
    const Screen* screen;
    int firstOf18, lastOf22, ink;
    bool drawn;
  };
  for (const Case c : {Case{&kVga350, 247, 302, 15, true}, Case{&kCga, 168, 178, 1, false}}) {
    SCOPED_TRACE(c.screen->name);
    FigureBook b(*c.screen);
    b.Show('k', b.M());
    EXPECT_GT(b.Count(c.ink, ListRows(b, 30, c.firstOf18 - 1)), 0);
    EXPECT_EQ(b.Count(c.ink, ListRows(b, c.firstOf18, c.lastOf22)) > 0, c.drawn);
    EXPECT_EQ(b.reader.text.accentColour, 0);
  }
}

TEST(MessageTable, TheFramesAndTheTitleOn350Lines) {
  FigureBook b;
  b.Show('k', b.M());
  const ColourScheme& c = b.reader.colours;
  EXPECT_EQ(b.Pixel(4, 19), c.lightEdgeColour);      // the outer frame's light edge
  EXPECT_EQ(b.Pixel(635, 200), c.shadowEdgeColour);  // its dark edge
  EXPECT_EQ(b.Pixel(19, 100), c.shadowEdgeColour);   // the left panel's edges swapped
  EXPECT_EQ(b.Pixel(370, 100), c.shadowEdgeColour);  // and the right one's
  EXPECT_EQ(b.Pixel(200, 100), 1);                   // the panels' fill
  // The title, 16 pixels a character, centred on cx − 114 at y 36.
  const Box title = b.Bounds(15, {24, 30, 340, 60});
  EXPECT_GE(title.x1, 319 - 8 * 4 - 114);
  EXPECT_LE(title.x2, 319 - 8 * 4 - 114 + 16 * 4);
  EXPECT_GE(title.y1, 36);
}

// The upper headings are drawn in colour 10, which two-colour screens show as colour 1.
TEST(MessageTable, ColoursAboveTheScreensAreShownAsColourOne) {
  FigureBook b(kCga);
  b.Show('k', b.M());
  EXPECT_GT(b.Count(1, {22, 43, 346, 104}), 0);
}

TEST(MessageTable, MessageNumbersOutsideTheTablesGiveEmptyLines) {
  for (const int offset : {-5000, -200, 900, 5000}) {
    FigureBook b;
    b.Show('k', b.M() + offset);
    EXPECT_EQ(b.Count(15, ListRows(b, 30, 300)), 0) << offset;
    FigureBook panel;
    panel.Show('b', panel.M() + offset);
    EXPECT_EQ(panel.Count(11, {40, 40, 600, 300}), 0) << offset;
    EXPECT_EQ(panel.reader.pictures.workText, "") << offset;
  }
}

// A chapter with two messages after its text, and offsets behind them that an earlier chapter
// left in the table: the list shows the two lines and nothing of the chapter's text.
TEST(MessageTable, LinesPastTheLoadedChaptersMessagesStayEmpty) {
  FigureBook b;
  ChapterBuffer& chapter = b.reader.chapter;
  const std::string text = "MMMM\r\xC9\r\nMMMM\r\nMMMM\r\n\x1A";
  std::copy(text.begin(), text.end(), chapter.bytes.begin());
  chapter.size = text.size();
  chapter.chapterMessageStart = 6;
  chapter.chapterMessageCount = 2;
  auto& offsets = b.reader.messages.messageOffsetTable;
  const std::size_t first = b.reader.messages.messageCount + std::size_t{1};
  offsets[first + 1] = 8;
  offsets[first + 2] = 14;
  for (std::size_t e = first + 3; e <= first + 32; ++e) offsets[e] = 0;
  b.Show('k', 0);
  EXPECT_GT(b.Count(15, ListRows(b, 30, 66)), 0);
  EXPECT_EQ(b.Count(15, ListRows(b, 67, 302)), 0);
}

TEST(TitledPanel, FrameTitleAndLinesOn350Lines) {
  FigureBook b;
  b.Show('b', b.M());
  EXPECT_EQ(b.Pixel(19, 24), 11);   // the frame's light edge at cx − 300, cy − 150
  EXPECT_EQ(b.Pixel(619, 300), 6);  // its dark edge
  EXPECT_EQ(b.Pixel(100, 100), 3);  // the fill
  // The title in colour 11 over its black copy, in the box above the centre.
  const Box title = b.Bounds(11, {40, 40, 600, 300});
  EXPECT_GE(title.x1, 319 - 172 - 2);
  EXPECT_LE(title.x2, 319 + 170);
  EXPECT_GE(title.y1, 174 - 102 - 2);
  EXPECT_GT(b.Count(0, {149, 74, 489, 128}), 0);
  // Four lines centred on cx from cy on, 26 rows apart.
  for (int i = 0; i < 4; ++i)
    EXPECT_GT(b.Count(11, {250, 174 + 26 * i, 390, 174 + 26 * i + 25}), 0) << i;
  EXPECT_EQ(b.Count(11, {250, 174 + 26 * 4, 390, 300}), 0);
  EXPECT_EQ(b.reader.text.accentColour, 6);
  EXPECT_EQ(b.reader.pictures.workText, "MMMM");
}

TEST(PageTwoBanner, TheTitleGrowsAndIsWrittenLargeOverItsShadow) {
  struct Case {
    const Screen* screen;
    int face;
  };
  for (const Case c : {Case{&kVga350, 15}, Case{&kCga, 1}}) {
    SCOPED_TRACE(c.screen->name);
    FigureBook b(*c.screen);
    const ScreenMetrics& s = b.reader.screen;
    const int x = s.centreX - 170, y = s.barHeight + ScaleY(b.reader, 10);
    const int top = y + ScaleY(b.reader, 40), lh = s.lineHeight;
    DrawPageTwoBanner(b.reader, x, y);
    const Box face = b.Bounds(c.face, {0, top, s.maxX, s.maxY});
    ASSERT_NE(face, kNone);
    EXPECT_GE(face.x1, x - 3);
    EXPECT_LE(face.x2, x + 324);
    EXPECT_LE(face.y2, top + 3 * lh + 4);
    if (c.face == 15) {
      EXPECT_GT(b.Count(9), 0);
      EXPECT_GT(b.Count(1), 0);
    }
  }
}

// Drawn past the screen's edges, the figures are clipped by the graphics library.
TEST(PageFigures, DrawingPastTheScreensEdgesIsClipped) {
  for (const Screen* s : {&kVga350, &kCga}) {
    SCOPED_TRACE(s->name);
    FigureBook b(*s);
    const std::size_t size = b.g().pixels.size();
    const ScreenMetrics& m = b.reader.screen;
    DrawPageTwoBanner(b.reader, m.maxX - 40, m.maxY - 20);
    b.reader.screen.centreX = static_cast<std::int16_t>(m.maxX + 200);
    b.Show('2');
    b.Show('n', 3);
    EXPECT_EQ(b.g().pixels.size(), size);
    const Box rightEdge{m.maxX - 14, 0, m.maxX, m.maxY};
    EXPECT_LT(b.Count(0, rightEdge), 15 * (m.maxY + 1));
  }
}

}  // namespace
}  // namespace lector::test
