// The places where drawing touches the framebuffer: a pixel at a viewport-relative position, a
// set of pixels around one, a one-pixel line and filled rows, each clipped to the viewport when
// clipping is on and always to the screen.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/graph/graph.h"
#include "platform/graph/ink_log.h"

namespace lector::graph {

// True when the viewport-relative point may be drawn.
inline bool Visible(const Graph& g, int x, int y) {
  const int ax = g.viewPort.x1 + x;
  const int ay = g.viewPort.y1 + y;
  if (ax < 0 || ay < 0 || ax >= g.info.width || ay >= g.info.height) return false;
  if (!g.viewPort.clip) return true;
  return ax >= g.viewPort.x1 && ay >= g.viewPort.y1 && ax <= g.viewPort.x2 && ay <= g.viewPort.y2;
}

// Writes colour value v (already cut to the mode's colours) into pixel p with the write mode op
// (CopyPut, XORPut, OrPut, AndPut, NotPut).
inline void Put(std::uint8_t& p, int v, int op, int maxColor) {
  switch (op) {
    case XORPut:
      p = static_cast<std::uint8_t>(p ^ v);
      break;
    case OrPut:
      p = static_cast<std::uint8_t>(p | v);
      break;
    case AndPut:
      p = static_cast<std::uint8_t>(p & v);
      break;
    case NotPut:
      p = static_cast<std::uint8_t>(~v & maxColor);
      break;
    default:
      p = static_cast<std::uint8_t>(v);
      break;
  }
}

// Writes colour c at the viewport-relative point with the write mode op; points that are not
// visible are skipped. Costs are charged by the callers.
inline void Plot(Graph& g, int x, int y, int c, int op) {
  if (!Visible(g, x, y)) return;
  ++g.changes;
  if (g.inkLog.run > 0) NoteInk(g, g.viewPort.x1 + x, g.viewPort.y1 + y);
  Put(g.pixels[static_cast<std::size_t>(g.viewPort.y1 + y) *
                   static_cast<std::size_t>(g.info.width) +
               static_cast<std::size_t>(g.viewPort.x1 + x)],
      c & g.info.maxColor, op, g.info.maxColor);
}

// Copies colour c to the viewport-relative points (x + i, y) of the set bits i of bits, skipping
// those that are not visible.
void PlotBits(Graph& g, int x, int y, std::uint32_t bits, int c);

// Plot at (x + dx, y + dy) for each offset in order. `bounds` is the smallest box holding the
// offsets; when the box is visible as a whole the points are written without a check each.
void PlotOffsets(Graph& g, int x, int y, std::span<const PixelOffset> offsets, const InkBox& bounds,
                 int c, int op);

// Calls visit(x, y, i) for the i-th pixel (from 0) of the one-pixel line between two points, both
// ends included, in order from the first; returns how many pixels it has.
template <class Visit>
int WalkLine(int x1, int y1, int x2, int y2, Visit visit) {
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int i = 0;
  for (;;) {
    visit(x1, y1, i);
    ++i;
    if (x1 == x2 && y1 == y2) return i;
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
}

// Draws a one-pixel line between two viewport-relative points, both ends included, with the
// write mode op; bit 15 − (i mod 16) of pattern decides whether the i-th pixel is drawn. Charges
// the line cost of each pixel.
void Segment(Graph& g, int x1, int y1, int x2, int y2, int colour, int op,
             std::uint16_t pattern = 0xFFFF);

// Draws a line of the current line style, colour and write mode: one segment, or with
// ThickWidth three parallel segments offset along the line's minor axis.
void Stroke(Graph& g, int x1, int y1, int x2, int y2);

// The screen rectangle drawing may touch, in absolute coordinates (inclusive): the screen, cut to
// the viewport when clipping is on. Empty when x1 > x2 or y1 > y2.
struct Area {
  int x1, y1, x2, y2;
};
Area DrawableArea(const Graph& g);

// Fills the viewport-relative rows y1..y2 (inclusive, y1 <= y2) from x1 to x2 (inclusive, either
// order) with the fill style, ignoring the write mode; charges the fill cost of the pixels drawn.
// Rows as wide as the screen lie one after the other in the framebuffer and are filled at once
// unless the drawing is watched.
void FillRows(Graph& g, int y1, int y2, int x1, int x2);

// FillRows of the one row y.
inline void FillRow(Graph& g, int y, int x1, int x2) {
  FillRows(g, y, y, x1, x2);
}

// Copies colour c over the viewport-relative row y from x1 to x2 (inclusive, x1 <= x2); charges
// the line cost of each pixel. Outlines of circles and ellipses are drawn with it.
void OutlineRow(Graph& g, int y, int x1, int x2, int c);

inline void Charged(Graph& g, std::int64_t ns) {
  if (g.timing) ChargeDrawing(*g.timing, ns);
}

// Whether a host watches machine time as drawing charges it (a window host at the period speed
// presents and sleeps as it passes). Then drawing charges each pixel, row or stroke as it is
// drawn, so that the host shows a figure growing as the original did; otherwise it may draw a
// whole row of pixels, a glyph or a rectangle at once and charge the same total.
inline bool Watched(const Graph& g) {
  return g.timing && g.timing->speed != Speed::max && g.timing->sync;
}

}  // namespace lector::graph
