// Lines and outlines in the current colour, line style and write mode: Line, LineTo, Rectangle
// and DrawPoly.
#include <utility>

#include "platform/graph/graph.h"
#include "platform/graph/raster.h"

namespace lector::graph {

void Line(Graph& g, int x1, int y1, int x2, int y2) {
  Stroke(g, x1, y1, x2, y2);
}

void LineTo(Graph& g, int x, int y) {
  Stroke(g, g.cpX, g.cpY, x, y);
  MoveTo(g, x, y);
}

// The outline is laid out as bands of rows (top and bottom edges, corners included) and of
// columns (the sides between them), so that every pixel is drawn once: one XOR outline shows its
// corners and a second removes it. A thick outline is three pixels wide, centred on the edges.
void Rectangle(Graph& g, int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int h = g.line.thickness == ThickWidth ? 1 : 0;
  const auto rows = [&](int from, int to) {
    for (int y = from; y <= to; ++y)
      Segment(g, x1 - h, y, x2 + h, y, g.colour, g.writeMode, g.line.pattern);
  };
  if (y1 + h >= y2 - h) {
    rows(y1 - h, y2 + h);
    return;
  }
  rows(y1 - h, y1 + h);
  rows(y2 - h, y2 + h);
  const int top = y1 + h + 1, bottom = y2 - h - 1;
  if (top > bottom) return;
  const auto columns = [&](int from, int to) {
    for (int x = from; x <= to; ++x)
      Segment(g, x, top, x, bottom, g.colour, g.writeMode, g.line.pattern);
  };
  if (x1 + h >= x2 - h) {
    columns(x1 - h, x2 + h);
  } else {
    columns(x1 - h, x1 + h);
    columns(x2 - h, x2 + h);
  }
}

void DrawPoly(Graph& g, std::span<const PointType> points) {
  for (std::size_t i = 1; i < points.size(); ++i)
    Stroke(g, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

}  // namespace lector::graph
