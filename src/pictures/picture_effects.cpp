// DrawPictureEffect: the picture buffer drawn pixel by pixel in the order of a reveal effect.
//
// The viewport is the picture's rectangle, so orders work in picture coordinates; a pixel whose
// bit is set (clear, when inverted) is plotted and every other pixel keeps what the screen or
// the background fill shows. Effects 3, 100 and 101 skip their remaining rows while a key waits.
#include <algorithm>
#include <vector>

#include "pictures/picture_decoding.h"
#include "platform/console/console.h"
#include "reader/reader.h"

namespace lector {
namespace {

constexpr int kRowWipe = 1;
constexpr int kRowsDown = 2;
constexpr int kRowsUp = 3;
constexpr int kColumns = 4;
constexpr int kClosingColumns = 9;
constexpr int kRings = 13;
constexpr int kDiagonalFromTop = 15;
constexpr int kDiagonalBoth = 16;
constexpr int kDiagonalFromBottom = 17;
constexpr int kPlaneTwo = 100;
constexpr int kHalfHeight = 101;

constexpr std::uint8_t kBitMask[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};

struct Plotter {
  graph::Graph& g;
  const std::uint8_t* pixels;  // the first row's first strip
  std::size_t strip;           // B
  std::size_t rowStride;       // B, or 4·B for the four-plane effects
  bool invert;
  int colour;

  // Pixel (px, row r of the strips) of the buffer, plotted at (px, py).
  void Plot(int px, std::size_t r, int py) const {
    const std::uint8_t byte = pixels[r * rowStride + static_cast<std::size_t>(px) / 8];
    if (((byte & kBitMask[px % 8]) != 0) != invert) graph::PutPixel(g, px, py, colour);
  }
  void Plot(int px, int py) const { Plot(px, static_cast<std::size_t>(py), py); }
};

// Effect 1: every row at once through PutImage, its strip repeated in all four planes.
void WipeRows(graph::Graph& g, const PictureState& p, int h) {
  const std::size_t strip = StripBytes(p);
  std::vector<std::uint8_t> row(kPictureHeaderBytes + 4 * strip + 2);
  row[0] = p.buffer[0];
  row[1] = p.buffer[1];
  for (int r = 0; r < h; ++r) {
    const auto from = p.buffer.begin() + static_cast<std::ptrdiff_t>(kPictureHeaderBytes) +
                      static_cast<std::ptrdiff_t>(static_cast<std::size_t>(r) * strip);
    for (std::size_t k = 0; k < 4; ++k)
      std::copy(from, from + static_cast<std::ptrdiff_t>(strip),
                row.begin() + static_cast<std::ptrdiff_t>(kPictureHeaderBytes + k * strip));
    graph::PutImage(g, 0, r, row, graph::CopyPut);
  }
}

void Rings(const Plotter& plot, int w, int h) {
  for (int r = w - 1 > h - 1 ? h / 2 : w / 2; r >= 0; --r) {
    for (int x = r; x <= w - 1 - r; ++x) plot.Plot(x, r);
    for (int y = r + 1; y <= h - 1 - r; ++y) plot.Plot(w - 1 - r, y);
    for (int x = w - 1 - r; x >= r + 1; --x) plot.Plot(x, h - 1 - r);
    for (int y = h - 1 - r; y >= r + 1; --y) plot.Plot(r, y);
  }
}

void Diagonals(const Plotter& plot, int w, int h, int effect) {
  int m = std::max(w - 1, h - 1);
  if (effect != kDiagonalBoth) m *= 2;
  for (int d = 0; d <= m; ++d)
    for (int i = d; i >= 0; --i) {
      const int j = d - i;
      if (i >= w || j >= h) continue;
      if (effect != kDiagonalFromBottom) plot.Plot(i, j);
      if (effect != kDiagonalFromTop) plot.Plot(w - 1 - i, h - 1 - j);
    }
}

}  // namespace

void DrawPictureEffect(Reader& reader, int x, int y, bool invert, bool clear, int ink, int paper,
                       int effect) {
  graph::Graph& g = reader.machine.graph;
  PictureState& p = reader.pictures;
  const bool fourPlanes = effect == kPlaneTwo || effect == kHalfHeight;
  const int w = WidthField(p) + 1, h = HeightField(p) + 1;
  const int bottom = ShortScreen(reader.screen) && effect > 100 ? 199 : y + h;
  graph::SetViewPort(g, x, y, x + w, bottom, true);
  graph::SetFillStyle(g, graph::SolidFill, invert ? ink : paper);
  if (clear) graph::Bar(g, 0, 0, w - 1, h - 1);

  const bool draws = effect == kRowWipe || effect == kRowsDown || effect == kRowsUp ||
                     effect == kColumns || effect == kClosingColumns || effect == kRings ||
                     (effect >= kDiagonalFromTop && effect <= kDiagonalFromBottom) || fourPlanes;
  if (!draws) return;
  RequirePictureRows(p, fourPlanes ? 4 : 1, "a picture drawn with a reveal effect");
  const std::size_t strip = StripBytes(p);
  Plotter plot{g,      p.buffer.data() + kPictureHeaderBytes,
               strip,  fourPlanes ? 4 * strip : strip,
               invert, invert ? paper : ink};
  Machine& m = reader.machine;
  switch (effect) {
    case kRowWipe:
      WipeRows(g, p, h);
      break;
    case kRowsDown:
      for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) plot.Plot(px, py);
      break;
    case kRowsUp:
      for (int py = h - 1; py >= 0; --py)
        if (!console::KeyPressed(m))
          for (int px = 0; px < w; ++px) plot.Plot(px, py);
      break;
    case kColumns:
      for (int px = 0; px < w; ++px)
        for (int py = 0; py < h; ++py) plot.Plot(px, py);
      break;
    case kClosingColumns:
      for (int c = 0; c <= (w - 1) / 2; ++c)
        for (int py = 0; py < h; ++py) {
          plot.Plot(c, py);
          plot.Plot(w - 1 - c, py);
        }
      break;
    case kRings:
      Rings(plot, w, h);
      break;
    case kPlaneTwo:
      plot.pixels += 2 * strip;
      for (int r = 0; r < h; ++r)
        if (!console::KeyPressed(m))
          for (int px = 0; px < w; ++px) plot.Plot(px, static_cast<std::size_t>(r), r);
      break;
    case kHalfHeight:
      for (int r = 0; r < h; r += 2)
        if (!console::KeyPressed(m))
          for (int px = 0; px < w; ++px) plot.Plot(px, static_cast<std::size_t>(r), r / 2);
      break;
    default:
      Diagonals(plot, w, h, effect);
      break;
  }
}

}  // namespace lector
