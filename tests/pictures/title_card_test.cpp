// The title card on books made here: its frames and heading boxes, the title inside its
// rectangle, the shadow only with both offsets, the empty title, the emblems that the right
// heading chooses, and where its picture goes.
#include <cmath>
#include <string>
#include <vector>

#include "figure_fixture.h"
#include "pictures/page_figures.h"

namespace lector::test {
namespace {

constexpr int kTop = 30, kColumnX = 40, kColumnWidth = 280;
constexpr int kLight = 14, kDark = 6, kPage = 7;

struct CardBook : FigureBook {
  explicit CardBook(const Screen& s = kVga350) : FigureBook(s) {
    SetMessages({{41, ".cpz"},
                 {69, "RR"},
                 {70, "RR"},
                 {72, "RR"},
                 {73, "RR"},
                 {75, "RR"},
                 {80, "IIII"},
                 {81, "IZQUIERDA"},
                 {176, "RR"}});
    WriteBookPictures({{1, PlainPicture(24, 10, 4)},
                       {7, PlainPicture(24, 10, 4)},
                       {11, PlainPicture(24, 10, 4)}});
    reader.render.textTop = kTop;
    reader.colours.lightEdgeColour = kLight;
    reader.colours.shadowEdgeColour = kDark;
    reader.colours.fillColour = 1;
    graph::SetFillStyle(g(), graph::SolidFill, TwoColours(reader.colours) ? 0 : kPage);
    graph::Bar(g(), 0, 0, reader.screen.maxX, reader.screen.maxY);
  }
  TitleCardOperands Card(int a = 80, int b = 70, int p = 10) const {
    return {.a = a,
            .b = b,
            .p = p,
            .l = 81,
            .columnX = kColumnX,
            .columnWidth = kColumnWidth,
            .e = 0,
            .f = 0,
            .x = 5,
            .y = 200,
            .t = 0};
  }
  void Draw(const TitleCardOperands& card) { DrawTitleCard(reader, card); }
  int Y6() const { return kTop + 6 * reader.screen.lineHeight; }
  // The title's rectangle.
  int X1(int inset = 0) const { return kColumnX - inset + 28; }
  int X2() const { return kColumnX + kColumnWidth - 90; }
  int Y1() const { return kTop + static_cast<int>(std::lround(36 * reader.screen.yScale)); }
  int Y2() const { return kTop + static_cast<int>(std::lround(66 * reader.screen.yScale)); }
  // The leftmost column of the title's fill and outline in the left frame, or −1.
  int TitleLeft() const {
    for (int x = kColumnX + 12; x < kColumnX + kColumnWidth; ++x)
      for (int y = Y1(); y <= Y2(); ++y)
        if (Pixel(x, y) == 9 || Pixel(x, y) == 15) return x;
    return -1;
  }
};

TEST(DrawTitleCard, FramesHeadingsTitleAndPictureOnAColourScreen) {
  CardBook b;
  graph::SetColor(b.g(), 5);
  b.Draw(b.Card());
  const int y6 = b.Y6(), right = 639 - kColumnX - kColumnWidth, rightEnd = 639 - kColumnX;
  // The two top frames, light above and dark below.
  EXPECT_EQ(b.Pixel(kColumnX + 100, kTop + 7), kLight);
  EXPECT_EQ(b.Pixel(kColumnX + 100, y6 - 3), kDark);
  EXPECT_EQ(b.Pixel(right + 100, kTop + 7), kLight);
  EXPECT_EQ(b.Pixel(rightEnd, kTop + 50), kDark);
  // The heading boxes from the column's left to its right, their top at y6 − 2; the frame
  // below them starts at the row under the boxes and reaches maxY − top.
  EXPECT_EQ(b.Pixel(kColumnX, y6 + 5), kLight);
  EXPECT_EQ(b.Pixel(rightEnd, y6 + 5), kDark);
  EXPECT_EQ(b.Pixel(kColumnX + 100, y6 - 2), kLight);
  EXPECT_EQ(b.Pixel(kColumnX + 100, y6 + 15), kLight);
  EXPECT_EQ(b.Pixel(kColumnX + 100, 349 - kTop), kDark);
  // The title's fill lies inside its rectangle, starting at its left.
  int inside = 0, outside = 0;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x)
      if (b.Pixel(x, y) == 9)
        ++(x >= b.X1() && x <= b.X2() && y >= b.Y1() && y <= b.Y2() ? inside : outside);
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(b.TitleLeft(), b.X1());
  // Picture 1 (P = 10) at the column's left + X + 215, the top + Y.
  EXPECT_EQ(b.Pixel(kColumnX + 5 + 215, kTop + 200), 4);
  EXPECT_EQ(b.Pixel(kColumnX + 5 + 214, kTop + 200), kPage);
  EXPECT_EQ(b.reader.text.accentColour, 6);
  EXPECT_EQ(graph::GetColor(b.g()), 5);
  EXPECT_EQ(graph::GetFillSettings(b.g()).colour, kPage);
  EXPECT_EQ(graph::GetTextSettings(b.g()).vert, graph::TopText);
  EXPECT_EQ(b.reader.pointer.hideDepth, 0);
}

TEST(DrawTitleCard, ShadowLinesNeedBothOffsets) {
  const auto drawn = [](int e, int f) {
    CardBook b;
    TitleCardOperands card = b.Card();
    card.e = e;
    card.f = f;
    b.Draw(card);
    return b.machine.graph.pixels;
  };
  const auto plain = drawn(0, 0);
  EXPECT_EQ(drawn(0, 20), plain);
  EXPECT_EQ(drawn(-20, 0), plain);
  EXPECT_NE(drawn(-20, -10), plain);
}

TEST(DrawTitleCard, AnEmptyTitleDrawsNoLetters) {
  for (const int a : {0, 90}) {
    CardBook b;
    b.Draw(b.Card(a));
    EXPECT_EQ(b.TitleLeft(), -1) << a;
  }
}

TEST(DrawTitleCard, TheRightHeadingChoosesTheEmblemsBesideIt) {
  // Every heading reads "RR"; the emblems, 20 pixels wide, stand 55 left and 35 right of it at
  // y6 + 2 (the globe one line higher), and only there (give or take the pixel that the thick
  // lines of the crosses reach beyond) does a card with emblems differ from one without.
  const auto drawn = [](int heading, const Screen& s) {
    CardBook b(s);
    b.Draw(b.Card(80, heading));
    return b.machine.graph.pixels;
  };
  const auto none = drawn(70, kVga350);
  CardBook measure;
  SelectTextStyle(measure.reader, 0);
  const int mx = 639 - kColumnX - kColumnWidth / 2;
  const int hw = MarkupTextWidth(measure.reader, "RR") / 2;
  const int y6 = measure.Y6();
  for (const int heading : {69, 72, 75, 176, 73}) {
    SCOPED_TRACE(heading);
    const auto with = drawn(heading, kVga350);
    int inEmblems = 0, elsewhere = 0;
    for (std::size_t i = 0; i < with.size(); ++i) {
      if (with[i] == none[i]) continue;
      const int x = static_cast<int>(i % 640), y = static_cast<int>(i / 640);
      const bool emblemRows = y >= y6 && y <= y6 + 14;
      const bool emblemColumns =
          (x >= mx - hw - 56 && x <= mx - hw - 34) || (x >= mx + hw + 34 && x <= mx + hw + 56);
      ++(emblemRows && emblemColumns ? inEmblems : elsewhere);
    }
    EXPECT_GT(inEmblems, 20);
    EXPECT_EQ(elsewhere, 0);
  }
  EXPECT_EQ(drawn(69, kCga), drawn(70, kCga));
}

TEST(DrawTitleCard, PicturesSevenAndElevenMoveAndElevenIsFramedOnTallScreens) {
  {
    CardBook b;
    b.Draw(b.Card(80, 70, 7));
    EXPECT_EQ(b.TitleLeft(), b.X1(10));
  }
  struct Case {
    const Screen* screen;
    int dy;
    bool framed;
  };
  for (const Case& c :
       {Case{&kVga480, -4, true}, Case{&kHercules, 1, false}, Case{&kVga350, 0, false}}) {
    SCOPED_TRACE(c.screen->name);
    CardBook b(*c.screen);
    TitleCardOperands card = b.Card(80, 70, 11);
    // Two-colour screens show one plane of the picture: plane 2 holds its colour 4.
    if (TwoColours(b.reader.colours)) card.t = 2;
    b.Draw(card);
    const int y = kTop + static_cast<int>(std::lround(200 * b.reader.screen.yScale)) + c.dy;
    const int ink = TwoColours(b.reader.colours) ? 1 : 4;
    EXPECT_EQ(b.Pixel(kColumnX + 5 + 215, y), ink);
    EXPECT_NE(b.Pixel(kColumnX + 5 + 215, y - 1), ink);
    EXPECT_EQ(b.Pixel(298, 100) == kLight && b.Pixel(297, 100) == kDark && b.Pixel(250, 116) == 1 &&
                  b.Pixel(250, 115) == 1,
              c.framed);
  }
}

}  // namespace
}  // namespace lector::test
