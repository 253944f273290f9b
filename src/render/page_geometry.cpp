// ColumnX, ScaleY and QuarterHidden.
#include "render/page_geometry.h"

#include <cmath>

#include "reader/reader.h"

namespace lector {

// Places text columns symmetrically, scales vertical positions and maps quarter numbers to focus
// positions.
int ColumnX(const Reader& reader, int width, int n, int c) {
  const double m = (reader.screen.maxX + 1 - n * width) / (2 + 1.2 * (n - 1));
  // For maxX 639 and two columns 256 wide, m is 128 / 3.2 = 40, so column 2 starts at 40 + 304 =
  // 344.
  return static_cast<int>(std::lround(m) + (c - 1) * std::lround(width + 1.2 * m));
}

int ScaleY(const Reader& reader, double v) {
  return static_cast<int>(std::lround(v * reader.screen.yScale));
}

bool QuarterHidden(const Reader& reader, int quarter) {
  const RenderState& r = reader.render;
  if (!r.focusMode || !r.twoColumnPage || quarter < 1 || quarter > kQuarterCount) return false;
  const int column = (quarter + 1) / 2;
  const int line = quarter % 2 == 1 ? 1 : 11;
  return r.focusColumn != column || r.focusLine != line;
}

}  // namespace lector
