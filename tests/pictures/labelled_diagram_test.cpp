// The labelled diagram on books made here: the leader lines from the labels to their points by
// screen class (unscaled and 65 lines lower on a 480-line screen), the labels' ends, and the
// labels' links as the page's entries with the first one highlighted only when there is one.
#include <cmath>
#include <string>

#include "figure_fixture.h"
#include "pictures/diagram_anchors.h"
#include "pictures/drawn_figures.h"

namespace lector::test {
namespace {

constexpr int kBase = 50, kTop = 30;

SamplePicture OneBitDiagram() {
  SamplePicture s;
  s.width = 40;
  s.height = 30;
  s.colour = [](int, int) { return 1; };
  return s;
}

struct DiagramBook : FigureBook {
  // Labels "Ln" and "Rn", the first `links` left labels carrying a link, and the caption and
  // headings "T59" to "T63".
  explicit DiagramBook(const Screen& s, int links = 0) : FigureBook(s) {
    SetMessages({{41, ".cpz"}, {kBase, "base"}});
    WriteBookPictures({{14, LiteralStream(DecodedPicture(OneBitDiagram()))}});
    std::map<int, std::string> labels;
    // Each text is built by appending: GCC 12's optimiser warns falsely on "literal" + string.
    const auto named = [](std::string prefix, int n) { return prefix.append(std::to_string(n)); };
    const std::string link =
        "\x0e"
        "7L";
    for (int i = 0; i < 20; ++i)
      labels[20 + i] = i < links ? named(link, i) + "\x11" : named("L", i);
    for (int i = 0; i < 19; ++i) labels[40 + i] = named("R", i);
    for (int k = 59; k <= 63; ++k) labels[k] = named("T", k);
    SetChapterMessages(labels);
    reader.render.textTop = kTop;
    reader.render.links.next = 1;
    // A page of colour 7 (1 on two-colour screens), so that black text shows.
    graph::SetFillStyle(g(), graph::SolidFill, TwoColours(reader.colours) ? 1 : 7);
    graph::Bar(g(), 0, 0, reader.screen.maxX, reader.screen.maxY);
  }
};

TEST(DrawLabelledDiagram, LeaderLinesEndAtTheirPointsByScreenClass) {
  struct Case {
    const Screen* screen;
    int shift, drop;  // x shift of the points, and how much lower everything starts
    bool scaled;
  };
  for (const Case& c :
       {Case{&kVga350, 0, 0, false}, Case{&kVga480, 0, 65, false}, Case{&kEga, 0, 0, false},
        Case{&kCga, 0, 0, true}, Case{&kHercules, 40, 0, true}}) {
    SCOPED_TRACE(c.screen->name);
    DiagramBook b(*c.screen);
    DrawLabelledDiagram(b.reader);
    const double s = c.scaled ? b.reader.screen.maxY / 349.0 : 1.0;
    const int colour = TwoColours(b.reader.colours) ? 0 : 12;
    const auto y = [&](int v) { return static_cast<int>(std::lround(v * s)) + c.drop; };
    for (std::size_t i = 0; i < kDiagramLeftX.size(); ++i)
      EXPECT_EQ(b.Pixel(c.shift + kDiagramLeftX[i], y(kDiagramLeftY[i])), colour) << "left " << i;
    for (std::size_t i = 0; i < kDiagramRightX.size(); ++i)
      EXPECT_EQ(b.Pixel(c.shift + kDiagramRightX[i], y(kDiagramRightY[i])), colour)
          << "right " << i;
    EXPECT_EQ(b.reader.state.menuMode, 8);
    EXPECT_EQ(b.reader.pointer.hideDepth, 0);
    EXPECT_EQ(b.toolbarMarks, 1);
  }
}

TEST(DrawLabelledDiagram, LabelsEndAtTheirColumnsAndStartLowerOnTallScreens) {
  // Left labels end on the left at cx − 310, right ones on the right at cx + 310, one every 15
  // and 16 lines from the page's top, 65 lines lower and unscaled on a 480-line screen.
  for (const auto& [screen, drop] : {std::pair{&kVga350, 0}, std::pair{&kVga480, 65}}) {
    SCOPED_TRACE(screen->name);
    DiagramBook b(*screen);
    DrawLabelledDiagram(b.reader);
    const int cx = b.reader.screen.centreX;
    const auto inkColumns = [&](int y, int h, int from, int to) {
      int first = -1, last = -1;
      for (int x = from; x < to; ++x)
        for (int j = 0; j < h; ++j)
          if (b.Pixel(x, y + j) == 0) {
            if (first < 0) first = x;
            last = x;
          }
      return std::pair{first, last};
    };
    for (const int i : {0, 7, 19}) {
      const auto [first, last] = inkColumns(kTop + drop + 15 * i, 14, 0, cx);
      EXPECT_EQ(first, cx - 310) << "left " << i;
    }
    for (const int i : {0, 7, 18}) {
      const auto [first, last] = inkColumns(kTop + drop + 16 * i, 14, cx, b.reader.screen.maxX);
      EXPECT_GE(last, cx + 300) << "right " << i;
      EXPECT_LE(last, cx + 310) << "right " << i;
    }
  }
}

TEST(DrawLabelledDiagram, TheLabelsLinksAreTheEntriesWithTheFirstHighlighted) {
  DiagramBook b(kVga350, 2);
  DrawLabelledDiagram(b.reader);
  const RenderState& r = b.reader.render;
  EXPECT_EQ(r.entryCount, 2);
  EXPECT_EQ(r.selectedEntry, 1);
  // The highlight turns the page's colour 7 into 15 left of the first label.
  EXPECT_EQ(b.Pixel(r.links.left[1] - 2, r.links.top[1]), 15);
  EXPECT_EQ(b.Pixel(r.links.left[2] - 2, r.links.top[2]), 7);
  EXPECT_EQ(b.machine.graph.writeMode, graph::CopyPut);
}

TEST(DrawLabelledDiagram, WithoutLinksNothingIsHighlighted) {
  // Entry 1 still holds a box of an earlier page; it is left alone.
  DiagramBook b(kVga350);
  LinkTable& links = b.reader.render.links;
  links.left[1] = 440;
  links.right[1] = 460;
  links.top[1] = 336;
  links.bottom[1] = 340;
  DrawLabelledDiagram(b.reader);
  EXPECT_EQ(b.reader.render.entryCount, 0);
  EXPECT_EQ(b.Area(437, 336, 26, 5), std::vector<int>(26 * 5, 7));
}

}  // namespace
}  // namespace lector::test
