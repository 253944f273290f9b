// The picture box on pictures made here: the source selector read in its order, the picture
// placed by its letter with its rings and caption label, the placeholder box, the enlarged
// view's letters, a waiting key, and the busy clock taken away where the picture leaves it.
#include "pictures/picture_box.h"
#include "picture_fixture.h"
#include "platform/console/console.h"
#include "render/text_styles.h"
#include "shell/toolbar.h"

namespace lector::test {
namespace {

struct BoxBook : PictureBook {
  explicit BoxBook(const Screen& s = kVga350) : PictureBook(s) {
    SetMessages({{41, ".cpz"}, {129, "D2"}, {130, "MUS"}, {133, "MU3"}});
    reader.directory.bookCode = "15";
    reader.shell.toolbarDrawnState = 91;
    reader.hooks.markToolbarNotDrawn = MarkToolbarNotDrawn;
  }

  void Show(PictureBoxCall call) { ShowPictureBox(reader, call); }

  // The white bar of the label " text " centred on lx with its top at ly, in the labels' style:
  // the column just inside its left outline and the row just above its bottom one.
  std::pair<int, int> LabelInside(const std::string& text, int lx, int ly) {
    const int style = reader.text.currentTextStyle;
    SelectTextStyle(reader, 4);
    const int l = MarkupTextWidth(reader, " " + text + " ") / 2;
    const int bottom = ly + graph::TextHeight(machine.graph, "T") + 4;
    SelectTextStyle(reader, style);
    return {lx - l - 1, bottom - 1};
  }

  int Sum() const {
    int total = 0;
    for (const std::uint8_t p : machine.graph.pixels) total += p;
    return total;
  }
};

PictureBoxCall Box(std::uint8_t letter, int source, int effect = 100, int n = 0,
                   std::string baseName = "pic") {
  PictureBoxCall c;
  c.letter = letter;
  c.source = static_cast<std::int16_t>(source);
  c.effect = static_cast<std::int16_t>(effect);
  c.pictureNumber = static_cast<std::int16_t>(n);
  c.baseName = std::move(baseName);
  c.ink = 15;
  c.paper = 0;
  return c;
}

SamplePicture Colours(int w, int h, std::string caption = "") {
  SamplePicture s;
  s.width = w;
  s.height = h;
  s.planes = 4;
  s.colour = [](int x, int y) { return 1 + (x + 2 * y) % 15; };
  s.caption = std::move(caption);
  return s;
}

TEST(PictureBoxSource, SelectorsAreReadInTheirOrder) {
  BoxBook b;
  const std::string book = "15.cpz", second = "D215MUS.MU3";
  const struct {
    int source, effect;
    const char* baseName;
    const char* workText;
    std::string name;
    int number, shownEffect;
    bool invert;
  } cases[] = {
      {0, 5, "", "", book, 7, 5, false},
      {1, 5, "", "", book, 7, 5, true},
      {2, 100, "faro", "", "faro.cpz", 0, 100, false},
      {3, 100, "faro", "", "faro.cpz", 0, 100, true},
      // A colour picture of the second disk asked for with a 1-bit effect of the book's file.
      {113, 110, "", "", book, 7, 13, false},
      {213, 110, "", "", book, 7, 13, true},
      {150, 100, "", "", book, 7, 50, false},
      {251, 110, "", "", second, 7, 110, true},
      {252, 110, "", "", second, 7, 110, true},
      {113, 99, "", "", second, 7, 99, false},
      {302, 100, "", "", "", 7, 100, false},
      {452, 100, "", " ", "", 7, 100, false},
      // Base names that are not a bare name of 1..8 characters, and unlisted selectors.
      {2, 100, "", "", "", 0, 100, false},
      {2, 100, "abcdefghi", "", "", 0, 100, false},
      {2, 100, "..", "", "", 0, 100, false},
      {50, 100, "", "faro.cpz", "", 7, 100, false},
      {253, 100, "", " ", " ", 7, 100, false},
      {453, 100, "", "x", "", 7, 100, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.source) + "/" + std::to_string(c.effect));
    b.reader.pictures.workText = c.workText;
    PictureBoxCall call = Box('c', c.source, c.effect, 7, c.baseName);
    const PictureBoxSource s = PictureBoxSourceOf(b.reader, call);
    EXPECT_EQ(s.name, c.name);
    if (!c.name.empty() && c.name != " ") {
      EXPECT_EQ(s.pictureNumber, c.number);
      EXPECT_EQ(s.effect, c.shownEffect);
      EXPECT_EQ(s.invert, c.invert);
    }
  }
}

TEST(ShowPictureBox, DrawsThePictureCentredInRingsWithItsCaptionUnder) {
  BoxBook b;
  const SamplePicture s = Colours(40, 20, "Faro");
  b.Write("pic.cpz", LiteralStream(DecodedPicture(s)));
  graph::SetColor(b.g(), 5);
  graph::SetFillStyle(b.g(), graph::HatchFill, 6);
  SelectTextStyle(b.reader, 3);
  b.Show(Box('c', 2));
  const ScreenMetrics& m = b.reader.screen;
  const int x = m.centreX - 39 / 2, y = m.centreY - 19 / 2;
  for (int j = 0; j + 1 < s.height; ++j)  // the label covers the last row
    for (int i = 0; i < s.width; ++i) ASSERT_EQ(b.Pixel(x + i, y + j), s.colour(i, j)) << i << j;
  // Rings of pattern 29 from 9 pixels out: black, black, black, white, white, white, black, white.
  const int rings[] = {0, 0, 0, 15, 15, 15, 0, 15};
  for (int d = 9; d >= 2; --d) EXPECT_EQ(b.Pixel(x + 1 - d, y + 5), rings[9 - d]) << d;
  // The label's white box hangs from the picture's last row, centred on it, outlined in black.
  const int lx = x + 39 / 2, ly = y + 19;
  EXPECT_EQ(b.Pixel(lx, ly), 0);
  const auto [left, row] = b.LabelInside("Faro", lx, ly);
  ASSERT_GT(row, ly + 8);  // below the rings
  EXPECT_EQ(b.Pixel(left, row), 15);
  EXPECT_EQ(b.Pixel(left - 1, row), 0);
  EXPECT_EQ(b.Pixel(left, row + 1), 0);
  EXPECT_EQ(b.Pixel(left - 2, row), 0);
  // What it changed is given back.
  EXPECT_EQ(graph::GetColor(b.g()), 5);
  EXPECT_EQ(graph::GetFillSettings(b.g()).pattern, graph::HatchFill);
  EXPECT_EQ(graph::GetFillSettings(b.g()).colour, 6);
  EXPECT_EQ(b.reader.text.currentTextStyle, 3);
  EXPECT_EQ(b.reader.pointer.hideDepth, 0);
  EXPECT_EQ(b.reader.shell.toolbarDrawnState, 0);
}

TEST(ShowPictureBox, ALowByteOf16LeavesTheCaptionUnshown) {
  for (const int n : {1, 16}) {
    SCOPED_TRACE(n);
    BoxBook b;
    const Bytes record = LiteralStream(DecodedPicture(Colours(40, 20, "Faro")));
    b.WriteBookPictures({{1, record}, {16, record}});
    b.Show(Box('c', 0, 100, n));
    const int ly = b.reader.screen.centreY - 19 / 2 + 19;
    const auto [left, row] = b.LabelInside("Faro", b.reader.screen.centreX, ly);
    EXPECT_EQ(b.Pixel(left, row), n == 1 ? 15 : 0);
  }
}

TEST(ShowPictureBox, SecondDiskSelectorsRevealTheBooksPictureInOneBit) {
  // 113 and 213 with effect 110: picture N of the book's file with rings from the centre. The
  // second is inverted, and as the background is cleared that shows the same: the fill takes
  // the ink and the clear bits are plotted in the paper.
  SamplePicture s;
  s.width = 24;
  s.height = 12;
  s.colour = [](int x, int y) { return (x + y) % 3 == 0 ? 1 : 0; };
  std::vector<int> shown[2];
  for (const int selector : {113, 213}) {
    BoxBook b;
    const Bytes record = LiteralStream(DecodedPicture(s));
    b.WriteBookPictures({{1, record}, {16, record}});
    PictureBoxCall call = Box('c', selector, 110, 16);
    call.ink = 14;
    call.paper = 2;
    b.Show(call);
    const int x = b.reader.screen.centreX - 23 / 2, y = b.reader.screen.centreY - 11 / 2;
    shown[selector / 200] = b.Area(x, y, s.width, s.height);
  }
  for (int j = 0; j < s.height; ++j)
    for (int i = 0; i < s.width; ++i) {
      const bool set = s.colour(i, j) == 1;
      const auto at = static_cast<std::size_t>(j * s.width + i);
      EXPECT_EQ(shown[0][at], set ? 14 : 2) << i << "," << j;
      EXPECT_EQ(shown[1][at], set ? 14 : 2) << i << "," << j;
    }
}

TEST(ShowPictureBox, PlaceholderBoxReadsImagenEnOverDiscoOrColores) {
  BoxBook disk, colours;
  // A drawing colour other than the ink, so that the outline shows which of them it is drawn in.
  for (BoxBook* b : {&disk, &colours}) {
    graph::SetFillStyle(b->g(), graph::SolidFill, 1);
    graph::SetColor(b->g(), 15);
  }
  colours.reader.pictures.workText = " ";
  disk.Show(Box('c', 302));
  colours.Show(Box('c', 60));
  const ScreenMetrics& m = disk.reader.screen;
  const int x = m.centreX - 60, y = m.centreY - 60;
  for (BoxBook* b : {&disk, &colours}) {
    EXPECT_EQ(b->Pixel(x, y), 15);  // the outline in the drawing colour
    EXPECT_EQ(b->Pixel(x + 120, y + 120), 15);
    EXPECT_EQ(b->Pixel(x + 1, y + 1), 1);
    EXPECT_EQ(b->Pixel(x - 1, y), 0);
    const std::vector<int> top = b->Area(x + 1, m.centreY - 20, 119, 12);
    EXPECT_NE(std::count(top.begin(), top.end(), 11), 0);
    // No label: nothing below the box.
    EXPECT_EQ(b->Area(x, y + 121, 121, 12), std::vector<int>(121 * 12, 0));
  }
  EXPECT_EQ(disk.Area(x + 1, m.centreY - 20, 119, 12),
            colours.Area(x + 1, m.centreY - 20, 119, 12));
  EXPECT_NE(disk.Area(x + 1, m.centreY, 119, 12), colours.Area(x + 1, m.centreY, 119, 12));
}

TEST(ShowPictureBox, LettersPlaceTheBox) {
  const struct {
    std::uint8_t letter;
    bool enlargedTwoColumns;
    int left, top;  // of the placeholder box on 640 × 350
  } cases[] = {
      {'c', false, 319 - 60, 174 - 60},     {'e', false, 319 - 60, 174 - 60},
      {'f', false, 319 - 60, 174 - 60 - 6}, {'d', false, 159 + 319 - 60, 174 - 60},
      {'i', false, 159 - 60, 174 - 60},     {'i', true, 159 - 60 + 50, 174 - 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.letter)));
    BoxBook b;
    b.reader.render.focusMode = c.enlargedTwoColumns;
    b.reader.render.twoColumnPage = c.enlargedTwoColumns;
    graph::SetColor(b.g(), 15);
    b.Show(Box(c.letter, 302));
    EXPECT_EQ(b.Pixel(c.left, c.top), 15);
    EXPECT_EQ(b.Pixel(c.left - 1, c.top), 0);
    EXPECT_EQ(b.Pixel(c.left, c.top - 1), 0);
  }
}

TEST(ShowPictureBox, DrawsNothingForAWaitingKeyAHiddenLetterOrAnUnknownOne) {
  const struct {
    std::uint8_t letter;
    bool focus;
    int column, line;
    bool drawn;
  } cases[] = {
      {'e', false, 1, 1, true},  {'e', true, 1, 1, false}, {'c', true, 1, 1, true},
      {'c', true, 1, 11, false}, {'f', true, 2, 1, false}, {'i', true, 1, 1, true},
      {'d', true, 2, 1, true},   {'d', true, 1, 1, false}, {'d', true, 2, 11, false},
      {'z', false, 1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.letter)) + (c.focus ? " enlarged " : " ") +
                 std::to_string(c.column) + "/" + std::to_string(c.line));
    BoxBook b;
    b.reader.render.focusMode = c.focus;
    b.reader.render.focusColumn = static_cast<std::int16_t>(c.column);
    b.reader.render.focusLine = static_cast<std::int16_t>(c.line);
    b.Show(Box(c.letter, 302));
    EXPECT_EQ(b.Sum() != 0, c.drawn);
    EXPECT_EQ(b.reader.shell.toolbarDrawnState == 0, c.drawn);
  }
  BoxBook b;
  b.Write("pic.cpz", LiteralStream(DecodedPicture(Colours(40, 20, "Faro"))));
  console::PushKey(b.machine.console, console::KeystrokeForChar('a'));
  b.Show(Box('c', 2));
  EXPECT_EQ(b.Sum(), 0);
  EXPECT_TRUE(b.reader.pictures.workText.empty());
}

TEST(ShowPictureBox, BelowTwoHundredLinesTheBoxIsPlacedByTheHalvedHeight) {
  // A 40 × 56 picture shows 28 rows on cga: centred on centreY, so its top is centreY − 27 div 2
  // (the height field after halving is 27), as on a taller screen it is centreY − 55 div 2.
  for (const Screen* screen : {&kCga, &kEga}) {
    SCOPED_TRACE(screen->name);
    BoxBook b(*screen);
    b.Write("pic.cpz", LiteralStream(DecodedPicture(Colours(40, 56))));
    b.Show(Box('c', 2, 10));
    const ScreenMetrics& m = b.reader.screen;
    const int height = ShortScreen(m) ? 27 : 55;
    const int top = m.centreY - height / 2;
    const int column = m.centreX - 39 / 2 + 5;
    int first = -1;
    for (int y = 0; y <= m.maxY && first < 0; ++y)
      if (b.Pixel(column, y) != 0) first = y;
    // The outermost white ring of mask 29 lies 6 rows above the picture's frame at top + 1.
    EXPECT_EQ(first, top + 1 - 6);
  }
}

TEST(ShowPictureBox, TakesTheBusyClockAwayWhereThePictureLeavesItShowing) {
  // Letter i moves 50 pixels right in the enlarged view of a two-column page, away from the
  // clock at (maxX div 4 − 8, centreY − 8); a narrow picture and its rings then leave it bare.
  BoxBook b;
  b.Write("pic.cpz", LiteralStream(DecodedPicture(Colours(20, 30))));
  b.reader.render.focusMode = b.reader.render.twoColumnPage = true;
  b.Show(Box('i', 2));
  const ScreenMetrics& m = b.reader.screen;
  EXPECT_EQ(b.Area(m.maxX / 4 - 8, m.centreY - 8, 17, 17), std::vector<int>(17 * 17, 0));
  EXPECT_EQ(b.Pixel(m.maxX / 4 - 19 / 2 + 50, m.centreY - 29 / 2), 1);
}

}  // namespace
}  // namespace lector::test
