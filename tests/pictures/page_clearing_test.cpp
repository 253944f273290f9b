// ClearPageArea's wipes and their fallback to one Bar, ShrinkFill, and BeginPageScreen.
#include <algorithm>
#include <array>
#include <utility>

#include "pictures/page_screen.h"
#include "pictures/screen_mode.h"
#include "reader/pointer.h"
#include "reader/random.h"
#include "reader_on_screen.h"

namespace lector::test {
namespace {

using Frame = std::vector<std::uint8_t>;
using Point = std::pair<int, int>;
using Points = std::vector<Point>;

// Watches points of the screen while drawing goes on: the drawing step (one charge of machine
// time) at which each first shows the colour, −1 while it does not.
class PaintOrder {
 public:
  // Each point starts as pending with step −1, and the sync callback is armed for the next tick of
  // the machine clock. Create the watcher after the background is painted and the seed is set,
  // directly before the clear, so that its steps cover only that clear.
  PaintOrder(ReaderOnScreen& on, Points points, int colour)
      : on_(on), points_(std::move(points)), steps_(points_.size(), -1), colour_(colour) {
    for (std::size_t i = 0; i < points_.size(); ++i) pending_.push_back(i);
    Timing& t = on_.machine.timing;
    t.nextSync = t.now + 1;
    t.sync = [this] { Look(); };
  }
  // The callback captures this, so it is taken off before the watcher dies; otherwise later
  // drawing would call into a dead object. For the same reason the class cannot be copied.
  ~PaintOrder() { on_.machine.timing.sync = nullptr; }
  PaintOrder(const PaintOrder&) = delete;
  PaintOrder& operator=(const PaintOrder&) = delete;

  // Searches linearly and returns the first match. A point listed twice, such as one shared by the
  // left column and the middle row, has the same step in both places. The result −1 means either
  // not painted yet or not watched at all.
  int At(Point p) const {
    for (std::size_t i = 0; i < points_.size(); ++i)
      if (points_[i] == p) return steps_[i];
    return -1;
  }

  // The steps of a run of points, in the order given.
  std::vector<int> Along(const Points& run) const {
    std::vector<int> steps;
    for (const Point& p : run) steps.push_back(At(p));
    return steps;
  }

 private:
  void Look() {
    Timing& t = on_.machine.timing;
    // Counted before the points are tested, so the first look is step 1 and a recorded step can't
    // be mistaken for −1.
    ++step_;
    const graph::Graph& g = on_.machine.graph;
    std::vector<std::size_t> still;
    // Points that show the colour leave the pending list, so their step is written once and later
    // repainting can't change it. The pixels lie row by row, hence y * width + x.
    for (std::size_t i : pending_) {
      const auto [x, y] = points_[i];
      if (g.pixels[static_cast<std::size_t>(y * g.info.width + x)] == colour_)
        steps_[i] = step_;
      else
        still.push_back(i);
    }
    pending_ = std::move(still);
    // Has to be armed again on each look, as the watch continues only while nextSync keeps moving
    // ahead of now.
    t.nextSync = t.now + 1;
  }

  ReaderOnScreen& on_;
  Points points_;
  std::vector<int> steps_;
  std::vector<std::size_t> pending_;
  int colour_;
  int step_ = 0;
};

// Watches a rectangle close in on a point while it is filled: every `every` drawing steps, the
// box around the points of a grid not yet in the colour. Each box must lie within the one before,
// and the last one must lie near the point.
class ClosingWatch {
 public:
  // The box starts as the whole rectangle, so the first look is already compared with something.
  // The grid starts at (x0, y0) and may stop short of the far edges: with spacing 16 on columns 0
  // to 639 the last grid column is 624.
  ClosingWatch(ReaderOnScreen& on, int x0, int y0, int x1, int y1, int spacing, int every,
               int colour)
      : on_(on), every_(every), colour_(colour), box_{x0, y0, x1, y1} {
    for (int y = y0; y <= y1; y += spacing)
      for (int x = x0; x <= x1; x += spacing) grid_.push_back({x, y});
    Timing& t = on_.machine.timing;
    t.nextSync = t.now + 1;
    t.sync = [this] { Look(); };
  }
  ~ClosingWatch() { on_.machine.timing.sync = nullptr; }
  ClosingWatch(const ClosingWatch&) = delete;
  ClosingWatch& operator=(const ClosingWatch&) = delete;

  // Looks counts only those that still found an unpainted grid point; growths counts the looks at
  // which the box reached beyond the previous one on at least one side.
  int looks = 0, growths = 0;

  // The last box lies within `margin` of the point.
  testing::AssertionResult EndedNear(Point p, int margin) const {
    // The margin has to allow for the grid spacing and for how far the fill gets between two
    // looks, since the last non-empty box is rarely the point itself.
    if (box_[0] - margin <= p.first && p.first <= box_[2] + margin &&
        box_[1] - margin <= p.second && p.second <= box_[3] + margin)
      return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "last box " << box_[0] << "," << box_[1] << " - " << box_[2] << "," << box_[3];
  }

 private:
  void Look() {
    Timing& t = on_.machine.timing;
    t.nextSync = t.now + 1;
    // The clock is armed again before this return, so skipped steps do not end the watch. With
    // every = 64, only steps 64, 128, 192 and so on scan the grid.
    if (++step_ % every_ != 0) return;
    const graph::Graph& g = on_.machine.graph;
    // An empty box: the huge minimums and the −1 maximums give way to the first unpainted point.
    // If none is found, box[2] stays −1 and the early return below keeps the last non-empty box
    // for EndedNear.
    std::array<int, 4> box{1 << 30, 1 << 30, -1, -1};
    for (const auto& [x, y] : grid_)
      if (g.pixels[static_cast<std::size_t>(y * g.info.width + x)] != colour_)
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
    if (box[2] < 0) return;
    ++looks;
    growths += box[0] < box_[0] || box[1] < box_[1] || box[2] > box_[2] || box[3] > box_[3];
    box_ = box;
  }

  ReaderOnScreen& on_;
  int every_, colour_;
  Points grid_;
  std::array<int, 4> box_;
  int step_ = 0;
};

// Both ends are included, so Column(0, 3, 5) has three points; an end before the start gives an
// empty run.
Points Column(int x, int y0, int y1) {
  Points run;
  for (int y = y0; y <= y1; ++y) run.push_back({x, y});
  return run;
}
Points Row(int y, int x0, int x1) {
  Points run;
  for (int x = x0; x <= x1; ++x) run.push_back({x, y});
  return run;
}
Points Reversed(Points run) {
  return {run.rbegin(), run.rend()};
}
Points Joined(Points a, const Points& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Every point painted, none before the one before it.
testing::AssertionResult Monotone(const std::vector<int>& steps) {
  // Equal steps pass, because several points may be painted in one charge: 3, 3, 5 is accepted,
  // while 3, 5, 4 or any −1 is not.
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (steps[i] < 0 || (i > 0 && steps[i] < steps[i - 1]))
      return testing::AssertionFailure() << "at " << i << ": step " << steps[i];
  return testing::AssertionSuccess();
}

// Painted in one Bar: rows top to bottom, each row at once, with no pause or other drawing
// between two rows.
testing::AssertionResult OneBar(const PaintOrder& order, const Points& left, const Points& right) {
  const std::vector<int> l = order.Along(left), r = order.Along(right);
  if (l != r) return testing::AssertionFailure() << "the two sides differ";
  // Neighbouring rows may share a step or be one apart: 4, 5, 5, 6 passes and 4, 6 fails. An
  // unpainted first row is caught as well, since a painted second row has step 1 or more, at least
  // 2 above −1.
  for (std::size_t i = 1; i < l.size(); ++i)
    if (l[i] < 0 || l[i] - l[i - 1] > 1 || l[i] < l[i - 1])
      return testing::AssertionFailure() << "row " << i << " at step " << l[i];
  return testing::AssertionSuccess();
}

// The order matters: the values are compared with the result of Random(reader, 8), and those from
// toCorner on are the wipes that close in on a point.
enum Wipe { oneBar, fromLeft, fromRight, fromBottom, fromTop, toCorner, toCentre, toRandomPoint };

// Seeds the reader's random source so that the next ClearPageArea draws the wipe.
void SeedFor(Reader& reader, int wipe) {
  // The trial draw uses up the first number, so the seed is set again once it fits. The search
  // starts at 1 each time and therefore finds the same seed for the same wipe. It has no upper
  // limit, so wipe must be a value the draw can give.
  for (std::uint32_t seed = 1;; ++seed) {
    reader.random.seed(seed);
    if (Random(reader, 8) != wipe) continue;
    reader.random.seed(seed);
    return;
  }
}

// A screen filled with a background colour, showing a page after the title pages, on a machine
// fast enough for every wipe.
struct PageToClear {
  // Declared first because the members below are initialised from it, and s refers into it; a
  // change of screen mode would show in s but not in top and bottom.
  ReaderOnScreen on;
  const ScreenMetrics& s = on.reader.screen;
  int colour, background;
  int top, bottom;  // the page area's rows

  // Colour and background differ in both colour classes, so painted and unpainted pixels can be
  // told apart. When maxY is below 200 the page area reaches one row further down.
  explicit PageToClear(const Screen& screen)
      : on(screen),
        colour(on.reader.colours.colourClass == 1 ? 1 : 5),
        background(on.reader.colours.colourClass == 1 ? 0 : 3),
        top(s.barHeight),
        bottom(s.maxY - s.barHeight + (s.maxY < 200 ? 1 : 0)) {
    graph::SetFillStyle(on.g(), graph::SolidFill, background);
    graph::Bar(on.g(), 0, 0, s.maxX, s.maxY);
    // Page 5 and 20000 polls keep clear of the fallback conditions tested below, such as page 0 or
    // 999 polls.
    on.reader.state.currentPage = 5;
    on.reader.pageScreen.clockPollsPerSecond = 20000;
  }

  // Covers the whole screen, so comparing with it finds both gaps in the page area and paint spilt
  // onto the bars.
  Frame Expected() const {
    Frame f(on.machine.graph.pixels.size(), static_cast<std::uint8_t>(background));
    for (int y = top; y <= bottom; ++y)
      for (int x = 0; x <= s.maxX; ++x)
        f[static_cast<std::size_t>(y * (s.maxX + 1) + x)] = static_cast<std::uint8_t>(colour);
    return f;
  }
  Points Left() const { return Column(0, top, bottom); }
  Points Right() const { return Column(s.maxX, top, bottom); }
};

struct ClearCase {
  Screen screen;
  int wipe;
};

class ClearPageAreaTest : public testing::TestWithParam<ClearCase> {};

TEST_P(ClearPageAreaTest, EachWipeCoversExactlyThePageArea) {
  PageToClear page(GetParam().screen);
  Reader& reader = page.on.reader;
  const ScreenMetrics& s = page.s;
  const int wipe = GetParam().wipe;
  SeedFor(reader, wipe);
  if (wipe >= toCorner) {
    Point target{s.centreX, s.centreY};
    if (wipe == toCorner) target = {20, 20};
    if (wipe == toRandomPoint) {
      // Repeats the draws expected of ClearPageArea to learn its target: the first is the wipe and
      // is thrown away, then come x and y, in that order. Seeding again afterwards lets the clear
      // draw the same numbers.
      Random(reader, 8);
      target.first = Random(reader, s.maxX + 1);
      target.second = s.barHeight + Random(reader, s.maxY - 2 * s.barHeight + 1);
      SeedFor(reader, wipe);
    }
    // A coarse watch keeps full screens quick: a grid point every 16 pixels and a look every 64
    // steps. The margin below is the grid spacing plus 32 for the progress between looks.
    ClosingWatch watch(page.on, 0, page.top, s.maxX, page.bottom, 16, 64, page.colour);
    ClearPageArea(reader, page.colour);
    EXPECT_GT(watch.looks, 10);
    EXPECT_EQ(watch.growths, 0);
    EXPECT_TRUE(watch.EndedNear(target, 16 + 32));
  } else {
    const Points middleRow = Row(s.centreY, 0, s.maxX);
    PaintOrder order(page.on, Joined(Joined(page.Left(), page.Right()), middleRow), page.colour);
    ClearPageArea(reader, page.colour);
    const int top = order.At({0, page.top}), middle = order.At({0, s.centreY});
    const int bottom = order.At({0, page.bottom});
    switch (wipe) {
      case oneBar:
        EXPECT_TRUE(OneBar(order, page.Left(), page.Right()));
        break;
      case fromLeft:
        // A single Bar paints each row at once and would pass the monotone check with equal steps,
        // so the second check is needed to prove a sideways wipe.
        EXPECT_TRUE(Monotone(order.Along(middleRow)));
        EXPECT_FALSE(OneBar(order, page.Left(), page.Right()));
        break;
      case fromRight:
        EXPECT_TRUE(Monotone(order.Along(Reversed(middleRow))));
        EXPECT_FALSE(OneBar(order, page.Left(), page.Right()));
        break;
      case fromBottom:
        // A Bar runs from top to bottom, so this order alone rules it out; the downward wipe in
        // the default case needs the extra OneBar check.
        EXPECT_TRUE(bottom < middle && middle < top);
        break;
      default:
        EXPECT_TRUE(top < middle && middle < bottom);
        EXPECT_FALSE(OneBar(order, page.Left(), page.Right()));
        break;
    }
  }
  EXPECT_TRUE(page.on.g().pixels == page.Expected());
}

std::vector<ClearCase> AllWipes() {
  std::vector<ClearCase> cases;
  // Four screens with eight wipes each give 32 cases.
  for (const Screen& screen : {kVga480, kVga350, kEga, kCga})
    for (int wipe = oneBar; wipe <= toRandomPoint; ++wipe) cases.push_back({screen, wipe});
  return cases;
}

std::string ClearCaseName(const testing::TestParamInfo<ClearCase>& c) {
  return std::string(c.param.screen.name) + "_wipe" + std::to_string(c.param.wipe);
}

INSTANTIATE_TEST_SUITE_P(Wipes, ClearPageAreaTest, testing::ValuesIn(AllWipes()), ClearCaseName);

TEST(ClearPageAreaFallbackTest, OneBarOnTitlePagesSlowMachinesAndInTheEnlargedView) {
  struct Condition {
    const char* name;
    void (*apply)(Reader&);
  };
  const Condition conditions[] = {
      {"page 0", [](Reader& r) { r.state.currentPage = 0; }},
      {"page -1", [](Reader& r) { r.state.currentPage = -1; }},
      {"999 polls", [](Reader& r) { r.pageScreen.clockPollsPerSecond = 999; }},
      {"enlarged view", [](Reader& r) { r.render.focusMode = true; }},
      {"plain request", [](Reader& r) { r.pageScreen.plainClearRequested = true; }},
  };
  // Each condition is tried with seeds that would otherwise choose a visibly different wipe, so a
  // pass can't come from having drawn oneBar by chance.
  for (const Condition& c : conditions)
    for (int wipe : {fromRight, fromBottom, fromTop, toCentre}) {
      PageToClear page(kVga350);
      c.apply(page.on.reader);
      SeedFor(page.on.reader, wipe);
      PaintOrder order(page.on, Joined(page.Left(), page.Right()), page.colour);
      ClearPageArea(page.on.reader, page.colour);
      EXPECT_TRUE(OneBar(order, page.Left(), page.Right())) << c.name << ", wipe " << wipe;
      EXPECT_TRUE(page.on.g().pixels == page.Expected()) << c.name;
      // The plain request holds for one clear only: it must be gone afterwards.
      EXPECT_FALSE(page.on.reader.pageScreen.plainClearRequested) << c.name;
    }
}

TEST(ClearPageAreaTest, BandsPauseBetweenBandsByTheMeasuredPolls) {
  PageToClear page(kVga350);
  page.on.machine.timing.speed = Speed::max;  // drawing is free: only the pauses take time
  // Rounds the number of rows up to whole bands of 8: 16 rows give 15 / 8 + 1 = 2 bands, 17 rows
  // give 16 / 8 + 1 = 3.
  const int bands = (page.bottom - page.top) / 8 + 1;
  for (const auto& [wipe, share] : {std::pair{fromBottom, 0.8}, std::pair{fromTop, 0.6}}) {
    SeedFor(page.on.reader, wipe);
    const std::int64_t start = page.on.machine.timing.now;
    ClearPageArea(page.on.reader, page.colour);
    // The shares give 16000 and 12000 passes; adding 0.5 keeps a product just below the whole
    // number from being cut to one less. The expected time has a pause for every band, the last
    // included.
    const auto passes = static_cast<std::int64_t>(20000 * share + 0.5);
    EXPECT_EQ(page.on.machine.timing.now - start, bands * passes * cost::loopPass) << wipe;
  }
}

TEST(ClearPageAreaTest, LeavesThePageDrawingStateAndRestoresTheViewport) {
  PageToClear page(kVga350);
  graph::Graph& g = page.on.g();
  // A small clipping viewport, another colour and a set interrupt flag are put in place first, so
  // that the checks can see the clear paint beyond the viewport, restore it, and reset the other
  // two.
  graph::SetViewPort(g, 10, 20, 300, 200, true);
  graph::SetColor(g, 2);
  SeedFor(page.on.reader, toCentre);
  page.on.reader.render.pageInterrupted = true;
  ClearPageArea(page.on.reader, page.colour);
  EXPECT_FALSE(page.on.reader.render.pageInterrupted);
  EXPECT_TRUE(g.pixels == page.Expected());
  const graph::ViewPort v = graph::GetViewSettings(g);
  EXPECT_EQ(std::vector({v.x1, v.y1, v.x2, v.y2}), std::vector({10, 20, 300, 200}));
  EXPECT_TRUE(v.clip);
  EXPECT_EQ(graph::GetColor(g), page.on.reader.colours.inkColour);
  EXPECT_EQ(graph::GetFillSettings(g).colour, page.on.reader.colours.fillColour);
  EXPECT_EQ(graph::GetFillSettings(g).pattern, graph::SolidFill);
  EXPECT_EQ(page.on.machine.bios.borderColour, 7);
  EXPECT_EQ(page.on.Shown(1), (std::vector{0, 0, 42}));
}

class ShrinkFillTest : public testing::TestWithParam<Point> {};

TEST_P(ShrinkFillTest, ClosesOnItsPointAndFillsOnlyTheRectangle) {
  ReaderOnScreen on(kVga350);
  const Point target = GetParam();
  constexpr int x0 = 100, y0 = 50, x1 = 180, y1 = 110, colour = 5;
  // A pattern and colour unlike those of the fill, so the last two checks show that ShrinkFill
  // puts the caller's fill settings back.
  graph::SetFillStyle(on.g(), graph::CloseDotFill, 9);
  {
    // Every pixel is watched at every step here, so the margin needs to be no more than the 7
    // passed to ShrinkFill. The inner block ends the watch before the frame is compared.
    ClosingWatch watch(on, x0, y0, x1, y1, 1, 1, colour);
    ShrinkFill(on.reader, x0, y0, x1, y1, target.first, target.second, 7, colour);
    EXPECT_GT(watch.looks, 10);
    EXPECT_EQ(watch.growths, 0);
    EXPECT_TRUE(watch.EndedNear(target, 7));
  }
  Frame expected(on.g().pixels.size(), 0);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) expected[static_cast<std::size_t>(y * 640 + x)] = colour;
  EXPECT_TRUE(on.g().pixels == expected);
  EXPECT_EQ(graph::GetFillSettings(on.g()).pattern, graph::CloseDotFill);
  EXPECT_EQ(graph::GetFillSettings(on.g()).colour, 9);
}

// The middle, two opposite corners, and points on or near an edge; (177, 50) and (103, 52) lie
// closer to a side than the step of 7.
INSTANTIATE_TEST_SUITE_P(Targets, ShrinkFillTest,
                         testing::Values(Point{140, 80}, Point{100, 50}, Point{180, 110},
                                         Point{100, 97}, Point{177, 50}, Point{103, 52}));

TEST(ShrinkFillTest, TakesATargetOutsideAtTheNearestPointInside) {
  ReaderOnScreen on(kVga350);
  {
    ClosingWatch watch(on, 100, 50, 150, 70, 1, 1, 5);
    // The target's x of 20 lies left of the rectangle and is taken as 100, while its y of 60 is
    // inside and stays. Column 99 must remain unpainted.
    ShrinkFill(on.reader, 100, 50, 150, 70, 20, 60, 20, 5);
    EXPECT_EQ(watch.growths, 0);
    EXPECT_TRUE(watch.EndedNear({100, 60}, 20));
  }
  EXPECT_EQ(on.g().pixels[60 * 640 + 99], 0);
  EXPECT_EQ(on.g().pixels[60 * 640 + 100], 5);
}

class BeginPageScreenTest : public testing::Test {
 protected:
  // The pointer is moved off the centre before each test, so finding it there later means that it
  // was reset.
  BeginPageScreenTest() {
    on.reader.hooks.markToolbarNotDrawn = [this](Reader&) { ++toolbarMarks; };
    StartPointer(on.reader);
    MovePointerAway();
  }
  int PagePixel() const { return on.machine.graph.pixels[100 * 640 + 5]; }
  // A reset puts the pointer at the bottom centre; moving it away again shows the next one.
  void MovePointerAway() {
    mouse::SetMousePosition(on.machine.mouse, 1, 1);
    ReadMouse(on.reader);
  }
  // Compares x only, then moves the pointer away again, so it answers once for each reset: a
  // second call straight after gives false.
  bool PointerWasReset() {
    const bool reset = on.reader.pointer.x == on.reader.screen.centreX;
    MovePointerAway();
    return reset;
  }

  ReaderOnScreen on{kVga350};
  int toolbarMarks = 0;
};

TEST_F(BeginPageScreenTest, SetsTheModeOnlyUntilTheScreenIsPrepared) {
  const int sets = on.g().modeSets;
  BeginPageScreen(on.reader, 5);
  EXPECT_EQ(on.g().modeSets, sets + 1);
  EXPECT_TRUE(PointerWasReset());
  EXPECT_EQ(toolbarMarks, 0);
  EXPECT_TRUE(on.reader.pageScreen.screenPrepared);
  EXPECT_EQ(PagePixel(), 5);
  EXPECT_EQ(graph::GetTextSettings(on.g()).horiz, graph::LeftText);
  EXPECT_EQ(graph::GetTextSettings(on.g()).vert, graph::TopText);

  BeginPageScreen(on.reader, 2);
  // The screen is prepared now, so the second page is cleared without another mode set or pointer
  // reset.
  EXPECT_EQ(on.g().modeSets, sets + 1);
  EXPECT_FALSE(PointerWasReset());
  EXPECT_EQ(PagePixel(), 2);
}

TEST_F(BeginPageScreenTest, AVgaInAnotherModeReturnsToTheConfiguredOne) {
  // Marks the screen as prepared by hand, so the mode set expected here comes from the differing
  // mode and not from a first start. Unlike the first start, this path also marks the toolbar
  // once.
  on.reader.pageScreen.screenPrepared = true;
  SetScreenMode(on.reader, graph::VGAHi);
  BeginPageScreen(on.reader, 5);
  EXPECT_EQ(graph::GetGraphMode(on.g()), graph::VGAMed);
  EXPECT_EQ(on.reader.screen.maxY, 349);
  EXPECT_EQ(toolbarMarks, 1);
  EXPECT_TRUE(PointerWasReset());
}

}  // namespace
}  // namespace lector::test
