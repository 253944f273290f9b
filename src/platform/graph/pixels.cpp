// Single pixels: PutPixel (always a copy, whatever the write mode), a row of them, and GetPixel.
#include <bit>
#include <cstddef>

#include "platform/costs.h"
#include "platform/graph/graph.h"
#include "platform/graph/raster.h"

namespace lector::graph {

void PutPixel(Graph& g, int x, int y, int colour) {
  Plot(g, x, y, colour, CopyPut);
  Charged(g, cost::pixel);
}

void PutPixels(Graph& g, int x, int y, std::uint32_t bits, int colour) {
  if (Watched(g)) {
    for (; bits != 0; bits &= bits - 1) PutPixel(g, x + std::countr_zero(bits), y, colour);
    return;
  }
  PlotBits(g, x, y, bits, colour);
  Charged(g, std::popcount(bits) * cost::pixel);
}

// Reads at the viewport-relative point whether or not clipping is on; off the screen it is 0.
int GetPixel(Graph& g, int x, int y) {
  Charged(g, cost::pixel);
  const int ax = g.viewPort.x1 + x, ay = g.viewPort.y1 + y;
  if (ax < 0 || ay < 0 || ax >= g.info.width || ay >= g.info.height) return 0;
  return g.pixels[static_cast<std::size_t>(ay) * static_cast<std::size_t>(g.info.width) +
                  static_cast<std::size_t>(ax)];
}

}  // namespace lector::graph
