// DrawEmblem: the flags of code 3 and the globe.
#include <cmath>

#include "book/markup_codes.h"
#include "reader/reader.h"
#include "render/decorations.h"
#include "render/emblem_table.h"
#include "render/line_state.h"
#include "render/saved_drawing.h"

namespace lector {
namespace {

// The table's order matters where runs overlap: in emblem '4' both the white and the red third
// cover x 14, and red wins because it comes later. An unknown selector draws nothing.
void DrawRuns(graph::Graph& g, std::uint8_t selector, int x, int y) {
  for (const EmblemRun& run : kEmblemRuns) {
    if (run.selector != selector) continue;
    graph::SetColor(g, run.colour);
    graph::Line(g, x + run.from, y + run.row, x + run.to, y + run.row);
  }
}

// "5": a blue field crossed by both diagonals, the vertical and the horizontal through its
// middle, in white three pixels thick and then in red one pixel thick.
void DrawCrosses(graph::Graph& g, int x, int y) {
  // The field is 11 rows by 21 columns, so its middle lies at y + 4 and x + 10, where the straight
  // bars cross.
  const int top = y - 1, bottom = y + 9, right = x + kEmblemRight;
  graph::SetFillStyle(g, graph::SolidFill, 1);
  graph::Bar(g, x, top, right, bottom);
  for (const auto& [colour, thickness] :
       {std::pair{15, graph::ThickWidth}, {4, graph::NormWidth}}) {
    graph::SetColor(g, colour);
    graph::SetLineStyle(g, graph::SolidLn, 0, thickness);
    graph::Line(g, x, top, right, bottom);
    graph::Line(g, x, bottom, right, top);
    graph::Line(g, x + 10, top, x + 10, bottom);
    graph::Line(g, x, y + 4, right, y + 4);
  }
}

void DrawGlobe(Reader& reader, int px, int baseline) {
  graph::Graph& g = reader.machine.graph;
  int xAspect = 1, yAspect = 1;
  graph::GetAspectRatio(g, xAspect, yAspect);
  // The vertical radius is corrected for the shape of the pixels: 6 when they are square, 5 for an
  // aspect of 7750 to 10000.
  const int v = static_cast<int>(std::lround(6.0 * xAspect / yAspect));
  const int cx = px + 10;
  graph::SetFillStyle(g, graph::SolidFill, 9);
  graph::SetColor(g, 9);
  // Centring the ellipse one vertical radius down keeps its top on the baseline row for every
  // aspect.
  graph::FillEllipse(g, cx, baseline + v, 7, v);
  graph::SetColor(g, 10);
  for (const GlobeRun& run : kGlobeLand)
    graph::Line(g, cx + run.from, baseline + run.row, cx + run.to, baseline + run.row);
}

}  // namespace

void DrawEmblem(Reader& reader, LineState& line) {
  const std::size_t at = line.position + 1;
  if (at >= line.text.size()) return;
  // Two-colour screens keep the emblem's room as one empty cell, walked next.
  if (TwoColours(reader.colours)) {
    line.Set(at, markup::kFiller);
    return;
  }
  graph::Graph& g = reader.machine.graph;
  const SavedDrawing saved(g);
  const int px = graph::GetX(g), py = graph::GetY(g);
  const int e = py + line.metrics.baseline + 1;
  const std::uint8_t selector = line.At(at);
  line.position = at;
  // The palette entry is changed before the runs are drawn in colour 5. It belongs to the whole
  // screen, so other pixels of colour 5 change with it.
  if (selector == 'A') {
    if (reader.state.graphDriver == graph::VGA)
      graph::SetRGBPalette(g, 5, 32, 32, 0);
    else
      graph::SetPalette(g, 5, 20);
  }
  if (selector == '5')
    DrawCrosses(g, px, e);
  else if (selector == 'i')
    DrawGlobe(reader, px, py + line.metrics.baseline);
  else
    DrawRuns(g, selector, px, e);
  // The position now stands on the selector, which the walk would otherwise draw as a character.
  line.Set(at, 0);
  saved.Restore();
  // The pen moves on by 20 even when the selector matched no emblem, and returns to the line's own
  // height.
  graph::MoveTo(g, px + 20, py);
}

}  // namespace lector
