// DrawPageTwoBanner: the title of page 2, message 27 in the triplex font growing step by step
// down the page, and then written large with a shadow.
#include <string>

#include "book/messages.h"
#include "pictures/figure_drawing.h"
#include "pictures/figure_recipes.h"
#include "reader/message_numbers.h"
#include "reader/reader.h"
#include "render/page_geometry.h"
#include "render/text_styles.h"

namespace lector {
namespace {

constexpr int kThreeCopies = 2;  // FitTextInBox weights
constexpr int kFiveCopies = 3;
constexpr int kTriplex = 1;
constexpr int kFirstStep = 7, kLastStep = 20;
constexpr int kWidth = 320;

// The shadow's four offsets of the large title.
struct Offset {
  int dx, dy;
};
constexpr Offset kShadowOffsets[] = {{2, 1}, {-2, -1}, {-2, 1}, {2, -1}};

}  // namespace

void DrawPageTwoBanner(Reader& reader, int x, int y) {
  if (QuarterHidden(reader, 1)) return;
  graph::Graph& g = reader.machine.graph;
  const ColourScheme& c = reader.colours;
  const bool twoColours = TwoColours(c);
  const int lh = reader.screen.lineHeight;
  const FigureDrawing drawing(reader);
  const std::string m = GetMessage(reader, kMessageBanner);

  for (int i = kFirstStep; i <= kLastStep; ++i) {
    graph::SetColor(g, FigureColour(reader, twoColours ? c.inkColour : (i % 2 == 1 ? 9 : 1)));
    const int top = y + ScaleY(reader, 2 * i);
    FitTextInBox(reader, m, kThreeCopies, kTriplex, x, x + 20 * i - 80, top,
                 top + Round(0.15 * lh * i));
  }
  const int top = y + ScaleY(reader, 40);
  graph::SetColor(g, FigureColour(reader, twoColours ? c.inkColour : 0));
  for (const Offset o : kShadowOffsets)
    FitTextInBox(reader, m, kFiveCopies, kTriplex, x + o.dx, x + kWidth + o.dx, top + o.dy,
                 top + 3 * lh + o.dy);
  graph::SetColor(g, FigureColour(reader, twoColours ? c.paperColour : 15));
  FitTextInBox(reader, m, kFiveCopies, kTriplex, x, x + kWidth, top, top + 3 * lh);

  drawing.End();
}

}  // namespace lector
