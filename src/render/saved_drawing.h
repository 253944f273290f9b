// The drawing settings a decoration changes, kept at its start and put back at its end: the
// colour, the fill and the line style.
#pragma once

#include "platform/graph/graph.h"

namespace lector {

struct SavedDrawing {
  explicit SavedDrawing(graph::Graph& graph)
      : g(graph),
        colour(graph::GetColor(graph)),
        fill(graph::GetFillSettings(graph)),
        line(graph.line) {}

  void Restore() const {
    if (fill.pattern == graph::UserFill)
      graph::SetFillPattern(g, g.userFillPattern, fill.colour);
    else
      graph::SetFillStyle(g, fill.pattern, fill.colour);
    graph::SetLineStyle(g, line.style, line.pattern, line.thickness);
    graph::SetColor(g, colour);
  }

  graph::Graph& g;
  int colour;
  graph::FillSettings fill;
  graph::LineSettings line;
};

}  // namespace lector
