// The shared one-pixel line of lines, outlines and stroked text.
#include "platform/graph/raster.h"

#include <cstdlib>

#include "platform/costs.h"

namespace lector::graph {

void Segment(Graph& g, int x1, int y1, int x2, int y2, int colour, int op,
             std::uint16_t pattern) {
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int i = 0;
  for (;;) {
    if (pattern & (0x8000u >> (i & 15))) Plot(g, x1, y1, colour, op);
    ++i;
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
  Charged(g, i * cost::linePixel);
}

}  // namespace lector::graph
