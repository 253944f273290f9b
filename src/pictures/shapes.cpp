// DrawShape over the shape table.
#include "pictures/shapes.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "pictures/shape_table.h"
#include "reader/reader.h"

namespace lector {
namespace {

// The entry of shape k: its first point pair and its point count; empty when the table ends
// first.
struct ShapeEntry {
  // Index of the first x in kShapeTable, one past the count byte.
  std::size_t first = 0;
  std::size_t count = 0;
};

// Entries vary in length, so the table is walked from its start. For shape 7 the six empty entries
// take one byte each and shape 6 takes 17, so the count is at 23 and the pairs start at 24.
ShapeEntry FindShape(int shape) {
  if (shape < 0) return {};
  std::size_t at = 0;
  for (int k = 0; k < shape && at < kShapeTable.size(); ++k)
    at += 1 + 2 * std::size_t{kShapeTable[at]};
  if (at >= kShapeTable.size()) return {};
  const std::size_t count = kShapeTable[at];
  if (at + 1 + 2 * count > kShapeTable.size()) return {};
  return {at + 1, count};
}

}  // namespace

void DrawShape(Reader& reader, int x, int y, int shape, double xScale, double yScale, int pattern,
               int fillColour, int outlineColour, int mode) {
  const ShapeEntry entry = FindShape(shape);
  if (entry.count == 0) return;
  // Only y follows the screen height: with maxY 199 a scale of 12 becomes about 6.84, and grid row
  // 4 lands 27 pixels down.
  yScale *= reader.screen.yScale;
  std::vector<graph::PointType> points;
  for (std::size_t i = 0; i < entry.count; ++i) {
    const std::size_t at = entry.first + 2 * i;
    points.push_back({x + static_cast<int>(std::lround(kShapeTable[at] * xScale)),
                      y + static_cast<int>(std::lround(kShapeTable[at + 1] * yScale))});
  }
  points.push_back(points.front());

  graph::Graph& g = reader.machine.graph;
  // Read before the settings change, so that the caller's colour and fill can be put back at the
  // end.
  const int colour = graph::GetColor(g);
  const graph::FillSettings fill = graph::GetFillSettings(g);
  graph::SetFillStyle(g, pattern, fillColour);
  graph::SetColor(g, outlineColour);
  if (mode == 0 || mode == 2)
    graph::FillPoly(g, points);
  else
    graph::DrawPoly(g, points);
  graph::SetColor(g, colour);
  graph::SetFillStyle(g, fill.pattern, fill.colour);
}

}  // namespace lector
