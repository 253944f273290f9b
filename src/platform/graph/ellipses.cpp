// Circles and ellipses: Circle (an outline round on screen) and FillEllipse.
//
// An ellipse of radii a, b is the set of pixels (x, y) with (x / (a + ½))² + (y / (b + ½))² ≤ 1;
// its outline is the part of that set next to the outside. Outlines copy the current colour and
// ignore the write mode and the line pattern; a thick outline is the ring from radius − 1 to
// radius + 1.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/graph/graph.h"
#include "platform/graph/raster.h"

namespace lector::graph {
namespace {

// The largest |x| of row y inside the ellipse, or −1 when the row misses it.
int HalfWidth(int a, int b, int y) {
  if (a < 0 || b < 0 || y < -b || y > b) return -1;
  const std::int64_t aa = 2 * static_cast<std::int64_t>(a) + 1;
  const std::int64_t bb = 2 * static_cast<std::int64_t>(b) + 1;
  const std::int64_t yy = 2 * static_cast<std::int64_t>(y);
  const std::int64_t limit = aa * aa * (bb * bb - yy * yy);  // (2x)² · bb² ≤ limit
  const auto inside = [&](std::int64_t x) { return 4 * x * x * bb * bb <= limit; };
  auto x = static_cast<std::int64_t>(std::sqrt(static_cast<double>(limit)) /
                                     static_cast<double>(2 * bb));
  while (x > 0 && !inside(x)) --x;
  while (inside(x + 1)) ++x;
  return static_cast<int>(x);
}

// The smallest |x| of the outline in row y (0 ≤ y ≤ b): pixels nearer the centre have all their
// neighbours inside.
int InnerEdge(int a, int b, int y) {
  return std::min(HalfWidth(a, b, y), HalfWidth(a, b, y + 1) + 1);
}

// Copies colour c over the ring between the outlines of radii (a − h, b − h) and (a + h, b + h)
// around the viewport-relative centre (cx, cy), each pixel once.
void Ring(Graph& g, int cx, int cy, int a, int b, int h, int c) {
  for (int y = 0; y <= b + h; ++y) {
    const int outer = HalfWidth(a + h, b + h, y);
    const int inner = a - h >= 0 && y <= b - h ? InnerEdge(a - h, b - h, y) : 0;
    for (const int row : {cy - y, cy + y}) {
      if (inner == 0) {
        OutlineRow(g, row, cx - outer, cx + outer, c);
      } else {
        OutlineRow(g, row, cx - outer, cx - inner, c);
        OutlineRow(g, row, cx + inner, cx + outer, c);
      }
      if (y == 0) break;
    }
  }
}

int OutlineHalf(const Graph& g) {
  return g.line.thickness == ThickWidth ? 1 : 0;
}

}  // namespace

void Circle(Graph& g, int x, int y, int radius) {
  if (radius < 0 || g.info.yAspect <= 0) return;
  const std::int64_t yRadius =
      (static_cast<std::int64_t>(radius) * g.info.xAspect + g.info.yAspect / 2) / g.info.yAspect;
  Ring(g, x, y, radius, static_cast<int>(yRadius), OutlineHalf(g), g.colour);
}

void FillEllipse(Graph& g, int x, int y, int xRadius, int yRadius) {
  if (xRadius < 0 || yRadius < 0) return;
  const int h = OutlineHalf(g);
  const int a = xRadius - h, b = yRadius - h;
  for (int dy = 0; a >= 0 && dy <= b; ++dy) {
    const int reach = InnerEdge(a, b, dy) - 1;
    if (reach < 0) continue;
    FillRow(g, y - dy, x - reach, x + reach);
    if (dy != 0) FillRow(g, y + dy, x - reach, x + reach);
  }
  Ring(g, x, y, xRadius, yRadius, h, g.colour);
}

}  // namespace lector::graph
