// DrawEnlargedPanel: the side panel of the enlarged view with its page map.
#include "book/messages.h"
#include "pictures/shapes.h"
#include "reader/message_numbers.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/page_geometry.h"
#include "render/page_renderer.h"
#include "render/text_box.h"
#include "render/text_styles.h"

namespace lector {

namespace {

constexpr int kDownArrowShape = 8;

// The colour of the page map: white. On VGA colour 15 is white as the standard palette leaves
// it, so the map needs no palette change that would also turn every yellow (colour 14) of the
// page white; on EGA the map keeps colour 14, and two-colour screens draw it in colour 1 so that
// the quarter's mark in colour 0 shows on it.
int PageMapColour(const Reader& reader) {
  if (TwoColours(reader.colours)) return 1;
  return reader.state.graphDriver == graph::VGA ? 15 : 14;
}

}  // namespace

void DrawEnlargedPanel(Reader& reader, bool splitPage) {
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  const RenderState& r = reader.render;
  const int colour = graph::GetColor(g);
  const int style = reader.text.currentTextStyle;

  graph::SetColor(g, reader.colours.inkColour);
  graph::Line(g, 50, s.barHeight + 2, 50, s.maxY - s.barHeight - 2);
  SelectTextStyle(reader, 0);
  CentreText(reader, GetMessage(reader, kMessageEnlargedHelp), 0, 5 * s.lineHeight, 25);
  for (int line = 10; line <= 17; ++line)
    CentreText(reader, GetMessage(reader, kMessageEnlargedKeys + line - 10), 0, line * s.lineHeight,
               25);

  const int t = s.maxY - s.barHeight - ScaleY(reader, 40);
  if (TwoColours(reader.colours))
    DrawShape(reader, 18, t - ScaleY(reader, 14), kDownArrowShape, 4.0, 2.0, graph::SolidFill,
              reader.colours.inkColour, reader.colours.inkColour, 1);
  else
    DrawShape(reader, 18, t - ScaleY(reader, 14), kDownArrowShape, 4.0, 2.0, graph::SolidFill, 12,
              9, 0);

  graph::SetFillStyle(g, graph::SolidFill, PageMapColour(reader));
  FilledBox(reader, 5, t, 45, t + ScaleY(reader, 33));
  graph::SetColor(g, 0);
  const int lineBand = r.focusLine % 11;
  if (splitPage) {
    const int top = 16 * r.focusColumn - 7 * lineBand;
    FilledBox(reader, 7, t + ScaleY(reader, top - 7), 43, t + ScaleY(reader, top - 1));
  } else {
    FilledBox(reader, 18 * r.focusColumn - 11, t + ScaleY(reader, 16 - 14 * lineBand),
              18 * r.focusColumn + 7, t + ScaleY(reader, 31 - 14 * lineBand));
  }

  SelectTextStyle(reader, style);
  graph::SetColor(g, colour);
  graph::SetFillStyle(g, graph::SolidFill, reader.colours.fillColour);
}

}  // namespace lector
