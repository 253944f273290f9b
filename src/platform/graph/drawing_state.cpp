// The drawing state: colour, fill style, line style, write mode, viewport and current position.
// A refused setting leaves the state as it was and sets grError.
#include <algorithm>

#include "platform/costs.h"
#include "platform/graph/graph.h"
#include "platform/graph/line_patterns.h"
#include "platform/graph/raster.h"

namespace lector::graph {

void SetColor(Graph& g, int colour) {
  g.colour = colour & g.info.maxColor;
}

int GetColor(const Graph& g) {
  return g.colour;
}

// UserFill is accepted too and selects the pattern last given to SetFillPattern, so that settings
// read with GetFillSettings can always be restored.
void SetFillStyle(Graph& g, int pattern, int colour) {
  if (pattern < EmptyFill || pattern > UserFill) {
    g.graphResult = grError;
    return;
  }
  g.fill = {pattern, colour & g.info.maxColor};
}

void SetFillPattern(Graph& g, const std::array<std::uint8_t, 8>& pattern, int colour) {
  g.userFillPattern = pattern;
  g.fill = {UserFill, colour & g.info.maxColor};
}

FillSettings GetFillSettings(const Graph& g) {
  return g.fill;
}

// The pattern kept is the one lines are drawn with: the style's own, or the user's for UserBitLn.
void SetLineStyle(Graph& g, int style, std::uint16_t pattern, int thickness) {
  if (style < SolidLn || style > UserBitLn || (thickness != NormWidth && thickness != ThickWidth)) {
    g.graphResult = grError;
    return;
  }
  g.line = {style, style == UserBitLn ? pattern : kLinePatterns[static_cast<std::size_t>(style)],
            thickness};
}

void SetWriteMode(Graph& g, int mode) {
  if (mode != CopyPut && mode != XORPut) {
    g.graphResult = grError;
    return;
  }
  g.writeMode = mode;
}

void SetViewPort(Graph& g, int x1, int y1, int x2, int y2, bool clip) {
  if (x1 < 0 || y1 < 0 || x2 >= g.info.width || y2 >= g.info.height || x1 > x2 || y1 > y2) {
    g.graphResult = grError;
    return;
  }
  g.viewPort = {x1, y1, x2, y2, clip};
  g.cpX = g.cpY = 0;
}

ViewPort GetViewSettings(const Graph& g) {
  return g.viewPort;
}

// Clears the whole viewport, whether clipping is on or not, and homes the current position.
void ClearViewPort(Graph& g) {
  const int x1 = std::max(g.viewPort.x1, 0), x2 = std::min(g.viewPort.x2, g.info.width - 1);
  const int y1 = std::max(g.viewPort.y1, 0), y2 = std::min(g.viewPort.y2, g.info.height - 1);
  g.cpX = g.cpY = 0;
  if (x1 > x2 || y1 > y2) return;
  ++g.changes;
  for (int ay = y1; ay <= y2; ++ay) {
    auto row = g.pixels.begin() + static_cast<std::ptrdiff_t>(ay) * g.info.width + x1;
    std::fill(row, row + (x2 - x1 + 1), std::uint8_t{0});
  }
  Charged(g, static_cast<std::int64_t>(x2 - x1 + 1) * (y2 - y1 + 1) * cost::fillPixel);
}

void MoveTo(Graph& g, int x, int y) {
  g.cpX = x;
  g.cpY = y;
}

int GetX(const Graph& g) {
  return g.cpX;
}
int GetY(const Graph& g) {
  return g.cpY;
}

}  // namespace lector::graph
