// The shared one-pixel line of lines, outlines and stroked text, thick strokes, and the filled
// rows of bars, ellipses and polygons.
#include "platform/graph/raster.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "platform/costs.h"
#include "platform/graph/fill_patterns.h"

namespace lector::graph {

// A solid line with both ends visible lies wholly in the drawable area, which is a rectangle, and
// is written without a check per pixel.
void Segment(Graph& g, int x1, int y1, int x2, int y2, int colour, int op, std::uint16_t pattern) {
  int n = 0;
  if (pattern == 0xFFFF && Visible(g, x1, y1) && Visible(g, x2, y2)) {
    const int ax1 = g.viewPort.x1 + x1, ay1 = g.viewPort.y1 + y1;
    const int ax2 = g.viewPort.x1 + x2, ay2 = g.viewPort.y1 + y2;
    // A line never leaves the rectangle spanned by its two ends, so noting two opposite corners,
    // in absolute coordinates, covers every pixel of it.
    if (g.inkLog.run > 0) {
      NoteInk(g, std::min(ax1, ax2), std::min(ay1, ay2));
      NoteInk(g, std::max(ax1, ax2), std::max(ay1, ay2));
    }
    // Counted once for the whole line; the per-pixel branch below counts once per visible pixel
    // through Plot.
    ++g.changes;
    const int maxColor = g.info.maxColor, v = colour & maxColor;
    const std::size_t width = static_cast<std::size_t>(g.info.width);
    std::uint8_t* pixels = g.pixels.data();
    n = WalkLine(ax1, ay1, ax2, ay2, [&](int x, int y, int) {
      Put(pixels[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)], v, op,
          maxColor);
    });
  } else {
    // The whole line is walked even where it is clipped, so the pattern keeps its phase: with
    // 0xCCCC pixels 0 and 1 are drawn, 2 and 3 skipped, and pixel 16 starts again at the top bit.
    n = WalkLine(x1, y1, x2, y2, [&](int x, int y, int i) {
      if (pattern & (0x8000u >> (i & 15))) Plot(g, x, y, colour, op);
    });
  }
  // n counts every pixel walked, including those clipped or left out by the pattern.
  Charged(g, n * cost::linePixel);
}

void PlotBits(Graph& g, int x, int y, std::uint32_t bits, int c) {
  const Area a = DrawableArea(g);
  const std::int64_t ax = std::int64_t{g.viewPort.x1} + x, ay = std::int64_t{g.viewPort.y1} + y;
  if (ay < a.y1 || ay > a.y2) return;
  // Bit i lands on column ax + i; those left of a.x1 or right of a.x2 are dropped.
  const std::int64_t from = a.x1 - ax, to = a.x2 - ax;
  // Besides rejecting words wholly outside, this keeps the shift counts below in range. With from
  // = 3 the first mask clears bits 0..2; with to = 2 the second, (2 << 2) − 1 = 7, keeps only bits
  // 0..2.
  if (to < 0 || from > 31) return;
  if (from > 0) bits &= ~((1u << from) - 1);
  if (to < 31) bits &= (2u << to) - 1;
  if (bits == 0) return;
  ++g.changes;
  // May be negative at the left edge of row 0: with ax = −3 it is −3, but bits 0..2 are already
  // cleared, so the first index written is 0 or more.
  const std::int64_t base = ay * g.info.width + ax;
  if (g.inkLog.run > 0) {
    // The lowest and highest set bits give the ends of the ink: bits 10100 in binary note columns
    // ax + 2 and ax + 4.
    NoteInk(g, static_cast<int>(ax) + std::countr_zero(bits), static_cast<int>(ay));
    NoteInk(g, static_cast<int>(ax) + 31 - std::countl_zero(bits), static_cast<int>(ay));
  }
  const auto v = static_cast<std::uint8_t>(c & g.info.maxColor);
  for (; bits != 0; bits &= bits - 1)
    g.pixels[static_cast<std::size_t>(base + std::countr_zero(bits))] = v;
}

void PlotOffsets(Graph& g, int x, int y, std::span<const PixelOffset> offsets, const InkBox& bounds,
                 int c, int op) {
  const Area a = DrawableArea(g);
  const int ax = g.viewPort.x1 + x, ay = g.viewPort.y1 + y;
  // One test of the box replaces a test per pixel; a glyph that is only partly visible falls back
  // to Plot, which clips each point.
  if (bounds.empty() || ax + bounds.x1 < a.x1 || ax + bounds.x2 > a.x2 || ay + bounds.y1 < a.y1 ||
      ay + bounds.y2 > a.y2) {
    for (const PixelOffset& o : offsets) Plot(g, x + o.dx, y + o.dy, c, op);
    return;
  }
  if (g.inkLog.run > 0) {
    NoteInk(g, ax + bounds.x1, ay + bounds.y1);
    NoteInk(g, ax + bounds.x2, ay + bounds.y2);
  }
  ++g.changes;
  const int maxColor = g.info.maxColor, v = c & maxColor;
  // Signed arithmetic, because offsets may point left of or above the origin.
  const std::ptrdiff_t width = g.info.width, origin = ay * width + ax;
  std::uint8_t* pixels = g.pixels.data();
  for (const PixelOffset& o : offsets) Put(pixels[origin + o.dy * width + o.dx], v, op, maxColor);
}

void Stroke(Graph& g, int x1, int y1, int x2, int y2) {
  if (g.line.thickness != ThickWidth) {
    Segment(g, x1, y1, x2, y2, g.colour, g.writeMode, g.line.pattern);
    return;
  }
  // A tie counts as x-major, so a 45° line is thickened vertically. Shifting along the minor axis
  // keeps the three segments from sharing pixels, so under XORPut none erases another.
  const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
  for (int d = -1; d <= 1; ++d) {
    const int ox = xMajor ? 0 : d, oy = xMajor ? d : 0;
    Segment(g, x1 + ox, y1 + oy, x2 + ox, y2 + oy, g.colour, g.writeMode, g.line.pattern);
  }
}

Area DrawableArea(const Graph& g) {
  Area a{0, 0, g.info.width - 1, g.info.height - 1};
  // The viewport can only shrink the screen rectangle: columns 600..700 on a screen 640 wide give
  // 600..639.
  if (g.viewPort.clip) {
    a.x1 = std::max(a.x1, g.viewPort.x1);
    a.y1 = std::max(a.y1, g.viewPort.y1);
    a.x2 = std::min(a.x2, g.viewPort.x2);
    a.y2 = std::min(a.y2, g.viewPort.y2);
  }
  return a;
}

namespace {

// The absolute row span [x1, x2] of viewport-relative row y cut to the drawable area, or false
// when nothing of it is visible.
bool ClippedRow(const Graph& g, int y, int& x1, int& x2, int& ay) {
  const Area a = DrawableArea(g);
  ay = g.viewPort.y1 + y;
  if (ay < a.y1 || ay > a.y2) return false;
  // Ordering comes before clipping, since afterwards x1 > x2 means that nothing is left.
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::max(x1 + g.viewPort.x1, a.x1);
  x2 = std::min(x2 + g.viewPort.x1, a.x2);
  return x1 <= x2;
}

std::uint8_t* RowStart(Graph& g, int ay) {
  return g.pixels.data() + static_cast<std::size_t>(ay) * static_cast<std::size_t>(g.info.width);
}

}  // namespace

void FillRows(Graph& g, int y1, int y2, int x1, int x2) {
  const Area a = DrawableArea(g);
  const int top = std::max(y1 + g.viewPort.y1, a.y1), bottom = std::min(y2 + g.viewPort.y1, a.y2);
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::max(x1 + g.viewPort.x1, a.x1);
  x2 = std::min(x2 + g.viewPort.x1, a.x2);
  // Must precede the casts to size_t below, where a negative extent would turn into a huge count.
  if (top > bottom || x1 > x2) return;
  ++g.changes;
  const FillPattern& pattern = g.fill.pattern == UserFill
                                   ? g.userFillPattern
                                   : kFillPatterns[static_cast<std::size_t>(g.fill.pattern)];
  const auto ink = static_cast<std::uint8_t>(g.fill.colour & g.info.maxColor);
  const auto width = static_cast<std::size_t>(x2 - x1 + 1);
  const auto rows = static_cast<std::size_t>(bottom - top + 1);
  const bool uniform =
      std::all_of(pattern.begin(), pattern.end(), [&](std::uint8_t b) { return b == pattern[0]; });
  if (uniform && (pattern[0] == 0x00 || pattern[0] == 0xFF) && x1 == 0 && x2 == g.info.width - 1 &&
      !Watched(g)) {
    std::fill_n(RowStart(g, top), rows * width, pattern[0] ? ink : std::uint8_t{0});
    Charged(g, static_cast<std::int64_t>(rows * width) * cost::fillPixel);
  } else {
    for (int ay = top; ay <= bottom; ++ay) {
      // Pattern rows and columns follow absolute screen positions, so neighbouring fills join
      // without a seam whatever the viewport.
      const std::uint8_t bits = pattern[static_cast<std::size_t>(ay & 7)];
      std::uint8_t* row = RowStart(g, ay) + x1;
      if (bits == 0x00 || bits == 0xFF) {
        std::fill_n(row, width, bits ? ink : std::uint8_t{0});
      } else {
        // The row's eight colours, starting at the pattern column of x1, are laid down eight at a
        // time; the last group may be shorter.
        std::array<std::uint8_t, 8> colours{};
        // With x1 = 3 the first colour comes from mask 0x10, and i = 5 wraps round to 0x80.
        for (int i = 0; i < 8; ++i)
          colours[static_cast<std::size_t>(i)] = (bits & (0x80u >> ((x1 + i) & 7))) ? ink : 0;
        std::size_t x = 0;
        for (; x + 8 <= width; x += 8) std::memcpy(row + x, colours.data(), 8);
        std::memcpy(row + x, colours.data(), width - x);
      }
      Charged(g, static_cast<std::int64_t>(width) * cost::fillPixel);
    }
  }
}

void OutlineRow(Graph& g, int y, int x1, int x2, int c) {
  // Taken before ClippedRow overwrites x1 and x2 with the clipped absolute span, so the full row
  // is charged even when part or all of it is invisible.
  const int count = x2 - x1 + 1;
  int ay = 0;
  if (ClippedRow(g, y, x1, x2, ay)) {
    std::uint8_t* row = RowStart(g, ay);
    ++g.changes;
    std::fill(row + x1, row + x2 + 1, static_cast<std::uint8_t>(c & g.info.maxColor));
  }
  Charged(g, count * cost::linePixel);
}

}  // namespace lector::graph
