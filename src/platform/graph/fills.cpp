// Filled figures in the current fill style: Bar (no outline) and FillPoly (outlined in the
// current colour and line style).
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/graph/graph.h"
#include "platform/graph/raster.h"

namespace lector::graph {
namespace {

// Cuts the viewport-relative rows [y1, y2] to those the drawable area shows.
void VisibleRows(const Graph& g, int& y1, int& y2) {
  const Area a = DrawableArea(g);
  y1 = std::max(y1, a.y1 - g.viewPort.y1);
  y2 = std::min(y2, a.y2 - g.viewPort.y1);
}

}  // namespace

void Bar(Graph& g, int x1, int y1, int x2, int y2) {
  if (y1 > y2) std::swap(y1, y2);
  FillRows(g, y1, y2, x1, x2);
}

// Rows are sampled at integer y; an edge counts for the rows from its upper end up to, not
// including, its lower end, so that a vertex shared by two edges is crossed once or twice as the
// even-odd rule needs. The outline drawn afterwards covers the boundary rows and columns.
void FillPoly(Graph& g, std::span<const PointType> points) {
  if (points.size() < 2) return;
  const auto [low, high] =
      std::minmax_element(points.begin(), points.end(),
                          [](const PointType& p, const PointType& q) { return p.y < q.y; });
  int y1 = low->y, y2 = high->y;
  VisibleRows(g, y1, y2);
  std::vector<double> crossings;
  for (int y = y1; y <= y2; ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const PointType& p = points[i];
      const PointType& q = points[(i + 1) % points.size()];
      if (p.y == q.y || y < std::min(p.y, q.y) || y >= std::max(p.y, q.y)) continue;
      crossings.push_back(p.x + static_cast<double>(y - p.y) * (q.x - p.x) / (q.y - p.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const double from = std::ceil(crossings[i]), to = std::floor(crossings[i + 1]);
      if (from <= to) FillRow(g, y, static_cast<int>(from), static_cast<int>(to));
    }
  }
  DrawPoly(g, points);
  const PointType& first = points.front();
  const PointType& last = points.back();
  if (first.x != last.x || first.y != last.y) Stroke(g, last.x, last.y, first.x, first.y);
}

}  // namespace lector::graph
