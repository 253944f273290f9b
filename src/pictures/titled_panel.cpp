// DrawTitledPanel: page figure b, a framed panel with a message as its large stroked title and
// four messages centred under it with a shadow.
#include <string>

#include "book/messages.h"
#include "pictures/figure_messages.h"
#include "pictures/figure_recipes.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/page_geometry.h"
#include "render/text_line.h"
#include "render/text_styles.h"

namespace lector {
namespace {

constexpr int kPanelFill = 3;
constexpr int kTitleColour = 11;
constexpr int kFiveCopies = 3;  // FitTextInBox weight: five copies side by side
constexpr int kTriplex = 1;
// The four lines: style 12 with a two-pixel shadow in colour 6.
constexpr int kLineStyle = 12, kLineShadow = 23, kLineAccent = 6;

}  // namespace

void DrawTitledPanel(Reader& reader, int first) {
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  const int cx = s.centreX, cy = s.centreY;
  const auto sy = [&](int v) { return ScaleY(reader, v); };
  graph::SetFillStyle(g, graph::SolidFill, FigureColour(reader, kPanelFill));
  DrawFrame3D(reader, cx - 300, cy - sy(150), cx + 300, cy + sy(150), 11, 6,
              kFrameEngraved | kFrameDeepBevel | kFrameOutline);

  const std::string title = GetMessage(reader, first);
  graph::SetColor(g, 0);
  FitTextInBox(reader, title, kFiveCopies, kTriplex, cx - 170, cx + 170, cy - sy(100), cy - sy(46));
  if (!TwoColours(reader.colours)) {
    graph::SetColor(g, kTitleColour);
    FitTextInBox(reader, title, kFiveCopies, kTriplex, cx - 172, cx + 168, cy - sy(102),
                 cy - sy(48));
  }

  SelectTextStyle(reader, kLineStyle);
  reader.text.accentColour = kLineAccent;
  std::string& text = reader.pictures.workText;
  for (int i = 1; i <= kPanelLines; ++i) {
    text = GetMessage(reader, first + i).substr(0, kWorkTextLimit);
    const int x = cx - MarkupTextWidth(reader, text) / 2;
    DrawTextLine(reader, x, cy + sy((i - 1) * 26), text, reader.text.currentTextStyle, 0,
                 kLineShadow);
  }
}

}  // namespace lector
