// The rosette figure on books made here: nothing drawn before the key that starts it, which is
// dropped; the frame, the list's colours and the marker by screen class; the layers skipped
// when a key waits; the hidden quarter; and the petals and bar beyond the screen clipped.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "figure_fixture.h"
#include "pictures/drawn_figures.h"
#include "platform/console/console.h"

namespace lector::test {
namespace {

// Types a key at input wait `keyAt`, noting whether anything was drawn before it.
class KeyHost : public HostPort {
 public:
  int keyAt = 3, waits = 0;
  bool drawnBeforeKey = false;
  void Idle(Machine& m, IdleKind kind) override {
    if (kind != IdleKind::input) return;
    for (const std::uint8_t p : m.graph.pixels) drawnBeforeKey = drawnBeforeKey || p != 0;
    if (++waits == keyAt) console::PushKey(m.console, *console::KeyByName("a"));
  }
  HostTime Clock(const Machine&) const override { return {}; }
};

constexpr int kFirst = 99, kX = 116, kTop = 20, kWidth = 300;

struct RosetteBook : FigureBook {
  KeyHost host;
  explicit RosetteBook(const Screen& s) : FigureBook(s) {
    std::map<int, std::string> messages{{41, ".cpz"}};
    for (int i = 1; i <= 18; ++i) messages[kFirst + i] = std::string("L").append(std::to_string(i));
    SetMessages(messages);
    reader.render.columnLeft = kX - 16;
    machine.host = &host;
  }
  void Draw(int width = kWidth, int first = kFirst) {
    DrawRosetteFigure(reader, first, kX, kTop, width);
  }

  // The colours of the glyph rows of line i of the list, around its centre.
  std::vector<int> LineColours(int i) {
    const ScreenMetrics& s = reader.screen;
    const int lh = s.lineHeight;
    const bool tall = s.maxY > 200;
    int offset = tall ? 2 * lh : 2 * lh + 4;
    for (int j = 1; j <= i && tall; ++j) {
      if (j == 6 || j == 8 || j == 11 || j == 13 || j == 18) offset += 6;
      if (j == 17) offset += 4;
    }
    const int y = (tall ? lh - 2 : lh) * i + offset - 4 + StyleMetrics(reader, 0).baseline;
    std::vector<int> seen;
    for (const int p : Area(kX + kWidth / 2 - 20, y, 40, 8))
      if (std::find(seen.begin(), seen.end(), p) == seen.end()) seen.push_back(p);
    std::sort(seen.begin(), seen.end());
    return seen;
  }
};

TEST(DrawRosetteFigure, DrawsNothingUntilAKeyIsPressedAndDropsIt) {
  RosetteBook b(kVga350);
  b.Draw();
  EXPECT_EQ(b.host.waits, 3);
  EXPECT_FALSE(b.host.drawnBeforeKey);
  EXPECT_FALSE(console::KeyPressed(b.machine));
  EXPECT_GT(b.Count(3), 0);
}

TEST(DrawRosetteFigure, FramesTheListBesideTheRosetteOnAColourScreen) {
  RosetteBook b(kVga350);
  graph::SetColor(b.g(), 7);
  graph::SetFillStyle(b.g(), graph::SolidFill, 2);
  b.Draw();
  // The black bar around the frame, the frame's fill, and the rosette left of the bar.
  EXPECT_EQ(b.Pixel(kX - 25, kTop - 4), 0);
  EXPECT_EQ(b.Pixel(kX + kWidth + 25, 349 - kTop + 4), 0);
  EXPECT_EQ(b.Pixel(kX + kWidth - 20, 200), 3);
  int petals = 0;
  for (const int p : b.Area(0, 0, kX - 27, 350)) petals += p != 0;
  EXPECT_GT(petals, 1000);
  // Lines 1, 2, 5 and 17 in white, the others in light cyan.
  for (const int i : {1, 5, 17}) EXPECT_EQ(b.LineColours(i), (std::vector<int>{3, 15})) << i;
  for (const int i : {3, 9, 18}) EXPECT_EQ(b.LineColours(i), (std::vector<int>{3, 11})) << i;
  // The marker: an arrow to the right, 60 wide, filled in light red and outlined in white.
  EXPECT_EQ(b.Pixel(kX - 45 + 10, kTop + 237 + 24), 12);
  EXPECT_EQ(b.Pixel(kX - 45 + 48, kTop + 237 + 24), 15);
  EXPECT_EQ(b.Shown(5), (std::vector<int>{0, 35, 35}));
  EXPECT_EQ(graph::GetColor(b.g()), 7);
  EXPECT_EQ(graph::GetFillSettings(b.g()).colour, 2);
  EXPECT_EQ(b.reader.pointer.hideDepth, 0);
  EXPECT_EQ(b.toolbarMarks, 1);
}

TEST(DrawRosetteFigure, MarkerAndFrameByScreenClass) {
  // Two-colour screens: the marker outlined in 1 on the black bar, lower by the screen's scale;
  // the frame's fill colour 3 is colour 1 there.
  struct Case {
    const Screen* screen;
    int markerX, frameFill, outline;
  };
  for (const Case& c : {Case{&kVga480, kX - 45, 3, 15}, Case{&kEga, kX - 45, 3, 15},
                        Case{&kCga, kX - 38, 1, 1}, Case{&kHercules, kX - 38, 1, 1}}) {
    SCOPED_TRACE(c.screen->name);
    RosetteBook b(*c.screen);
    b.Draw();
    const ScreenMetrics& s = b.reader.screen;
    const bool twoColours = c.frameFill == 1;
    const int y = kTop + (twoColours ? static_cast<int>(std::lround(237 * s.yScale)) : 237) +
                  static_cast<int>(std::lround(24 * s.yScale));
    EXPECT_EQ(b.Pixel(c.markerX + 48, y), c.outline);
    EXPECT_EQ(b.Pixel(c.markerX + 10, y), twoColours ? 0 : 12);
    EXPECT_EQ(b.Pixel(kX + kWidth - 20, s.maxY / 2), c.frameFill);
  }
}

TEST(DrawRosetteFigure, ThePartsBeyondTheScreenAreClipped) {
  // The bar reaches x = 642 and the petals far beyond every edge.
  RosetteBook b(kVga350);
  b.Draw(500);
  EXPECT_EQ(b.machine.graph.pixels.size(), 640u * 350u);
  for (const int y : {kTop, 100, 349 - kTop}) EXPECT_EQ(b.Pixel(639, y), 0) << y;
  DrawRosette(b.reader, -300, 900, 16, 4000, 0.5, 1.0);
  EXPECT_EQ(b.machine.graph.pixels.size(), 640u * 350u);
}

TEST(DrawRosetteFigure, MessagesOutsideTheTableListNothing) {
  // Lines 1..18 of the list read messages first + 1 .. first + 18: these lie below the first
  // message or beyond the offset table's 1023 entries.
  for (const int first : {-40, 1015}) {
    SCOPED_TRACE(first);
    RosetteBook b(kVga350);
    b.Draw(kWidth, first);
    for (int i = 1; i <= 18; ++i) EXPECT_EQ(b.LineColours(i), std::vector<int>{3}) << i;
  }
}

TEST(DrawRosette, AWaitingKeySkipsEveryLayerAndStays) {
  FigureBook b(kVga350);
  console::PushKey(b.machine.console, *console::KeyByName("a"));
  DrawRosette(b.reader, 300, 170, 8, 500, 1.0, 1.0);
  EXPECT_EQ(b.Count(0), 640 * 350);
  EXPECT_TRUE(console::KeyPressed(b.machine));
}

TEST(DrawRosetteFigure, AHiddenThirdQuarterDrawsNothingAndWaitsForNoKey) {
  RosetteBook b(kVga350);
  RenderState& r = b.reader.render;
  r.focusMode = r.twoColumnPage = true;
  r.focusColumn = 1;
  b.Draw();
  EXPECT_EQ(b.host.waits, 0);
  EXPECT_EQ(b.Count(0), 640 * 350);
}

}  // namespace
}  // namespace lector::test
