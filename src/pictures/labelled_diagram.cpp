// DrawLabelledDiagram: page figure m, picture 14 with a column of labels on either side, each
// joined by a leader line to its point on the picture; the labels are the page's entries.
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "book/messages.h"
#include "pictures/diagram_anchors.h"
#include "pictures/drawn_figures.h"
#include "pictures/figure_drawing.h"
#include "pictures/figure_messages.h"
#include "reader/reader.h"
#include "render/page_geometry.h"
#include "render/text_box.h"
#include "render/text_line.h"
#include "render/text_styles.h"

namespace lector {
namespace {

constexpr int kRevealEffect = 1;
constexpr int kHeadingStyle = 4;
constexpr int kLabelStyle = 0;
constexpr int kHeadingOffset = 106;
constexpr int kLabelReach = 310;
// On screens of 400 lines or more the labels start this much lower and are not scaled.
constexpr int kTallScreenDrop = 65;

// The label text, kept in `workText` as the labels always were, and half its width.
std::string Label(Reader& reader, int n, int& halfWidth) {
  std::string& text = reader.pictures.workText;
  text = GetMessage(reader, n).substr(0, kWorkTextLimit);
  halfWidth = MarkupTextWidth(reader, text) / 2;
  return text;
}

}  // namespace

void DrawLabelledDiagram(Reader& reader) {
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  reader.state.menuMode = kDiagramMenuMode;
  const FigureDrawing figure(reader);
  graph::SetColor(g, 0);
  const bool tall = s.maxY >= 400;
  const double scale = tall ? 1.0 : s.maxY / 349.0;
  const int oy = tall ? kTallScreenDrop : 0;
  if (s.maxY < 200) graph::Bar(g, 0, s.maxY - s.barHeight - 2, s.maxX, s.maxY);

  PictureCall picture = BookPicture(reader, kDiagramPicture);
  picture.centred = true;
  picture.halveOn200 = true;
  picture.directPut = true;
  picture.ink = 1;
  picture.paper = 1;
  picture.effect = kRevealEffect;
  LoadPicture(reader, picture);

  const int base = reader.messages.messageCount;
  const int cx = s.centreX;
  SelectTextStyle(reader, kHeadingStyle);
  const int yt = s.barHeight + ScaleY(reader, 8);
  CentreText(reader, GetMessage(reader, base + kDiagramCaption), 0, s.maxY - ScaleY(reader, 35),
             cx);
  for (const auto& [n, x] : {std::pair{kDiagramLeftHeading, cx - kHeadingOffset},
                             std::pair{kDiagramRightHeading, cx + kHeadingOffset}}) {
    CentreText(reader, GetMessage(reader, base + n), 0, yt - 10, x);
    CentreText(reader, GetMessage(reader, base + n + 1), 0, yt, x);
  }

  SelectTextStyle(reader, kLabelStyle);
  const int top = reader.render.textTop + oy;
  const int lineColour = TwoColours(reader.colours) ? 0 : 12;
  const int anchorShift = (s.maxX - 639) / 2;
  int hw = 0;
  for (std::size_t i = 0; i < kDiagramLeftX.size(); ++i) {
    const std::string label = Label(reader, base + kDiagramLeftLabels + static_cast<int>(i), hw);
    const int y = top + static_cast<int>(i) * Round(15 * scale);
    graph::SetColor(g, lineColour);
    graph::Line(g, cx + 2 * hw - 309, y + Round(13 * scale), anchorShift + kDiagramLeftX[i],
                Round(kDiagramLeftY[i] * scale) + oy);
    graph::SetColor(g, 0);
    CentreText(reader, label, 0, y, cx + hw - kLabelReach);
  }
  for (std::size_t i = 0; i < kDiagramRightX.size(); ++i) {
    const std::string label = Label(reader, base + kDiagramRightLabels + static_cast<int>(i), hw);
    const int y = top + static_cast<int>(i) * Round(16 * scale);
    graph::SetColor(g, 0);
    CentreText(reader, label, 0, y, cx - hw + kLabelReach);
    graph::SetColor(g, lineColour);
    graph::Line(g, cx - 2 * hw + 307, y + Round(13 * scale), anchorShift + kDiagramRightX[i],
                Round(kDiagramRightY[i] * scale) + oy);
  }

  // The labels' links are the entries; the first is highlighted when there is one.
  RenderState& r = reader.render;
  r.entryCount = static_cast<std::int16_t>(r.links.next - 1);
  r.selectedEntry = 1;
  if (r.entryCount >= 1) {
    graph::SetWriteMode(g, graph::XORPut);
    HighlightLink(reader);
  }
  figure.End();
  reader.hooks.markToolbarNotDrawn(reader);
}

}  // namespace lector
