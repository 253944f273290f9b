// Images in the driver's layout: ImageSize, GetImage and PutImage.
//
// An image is two little-endian words (width − 1, height − 1), then for each row one strip of
// ceil(width / 8) bytes per colour bit (four on 16-colour modes, strip k holding bit k; one on
// two-colour modes), bit 7 of a byte being the leftmost of its eight pixels, then two spare bytes.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/costs.h"
#include "platform/graph/graph.h"
#include "platform/graph/raster.h"

namespace lector::graph {
namespace {

constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kSpareBytes = 2;

int Planes(const Graph& g) {
  return g.info.maxColor == 1 ? 1 : 4;
}

std::size_t StripBytes(int width) {
  return (static_cast<std::size_t>(width) + 7) / 8;
}

std::size_t RowBytes(const Graph& g, int width) {
  return static_cast<std::size_t>(Planes(g)) * StripBytes(width);
}

std::uint8_t* ScreenRow(Graph& g, int ay) {
  return g.pixels.data() + static_cast<std::size_t>(ay) * static_cast<std::size_t>(g.info.width);
}

// Packs a row of strip × 8 colour numbers into the planes' strips of one image row.
void PackRow(const std::uint8_t* colours, std::size_t strip, int planes, std::uint8_t* out) {
  for (int k = 0; k < planes; ++k, out += strip)
    for (std::size_t j = 0; j < strip; ++j) {
      const std::uint8_t* eight = colours + 8 * j;
      unsigned byte = 0;
      for (unsigned i = 0; i < 8; ++i) byte |= ((eight[i] >> k) & 1u) << (7 - i);
      out[j] = static_cast<std::uint8_t>(byte);
    }
}

// Unpacks the planes' strips of one image row into strip × 8 colour numbers.
void UnpackRow(const std::uint8_t* in, std::size_t strip, int planes, std::uint8_t* colours) {
  std::fill(colours, colours + 8 * strip, std::uint8_t{0});
  for (int k = 0; k < planes; ++k, in += strip)
    for (std::size_t j = 0; j < strip; ++j) {
      std::uint8_t* eight = colours + 8 * j;
      const unsigned byte = in[j];
      for (unsigned i = 0; i < 8; ++i)
        eight[i] = static_cast<std::uint8_t>(eight[i] | ((byte >> (7 - i)) & 1u) << k);
    }
}

// Applies op to every pixel of dest from the matching colour of source.
template <typename Op>
void Blend(std::uint8_t* dest, const std::uint8_t* source, int count, Op op) {
  for (int i = 0; i < count; ++i) dest[i] = static_cast<std::uint8_t>(op(dest[i], source[i]));
}

}  // namespace

std::uint32_t ImageSize(const Graph& g, int x1, int y1, int x2, int y2) {
  const int w = std::abs(x2 - x1) + 1, h = std::abs(y2 - y1) + 1;
  return static_cast<std::uint32_t>(kHeaderBytes + static_cast<std::size_t>(h) * RowBytes(g, w) +
                                    kSpareBytes);
}

// Stores as much of the image as the span holds, whole rows only; pixels off the screen are 0.
void GetImage(Graph& g, int x1, int y1, int x2, int y2, std::span<std::uint8_t> image) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  if (w > 0x10000 || h > 0x10000) {  // the header cannot say it
    g.graphResult = grError;
    return;
  }
  if (image.size() < kHeaderBytes) return;
  const auto word = [&](std::size_t at, int v) {
    image[at] = static_cast<std::uint8_t>(v & 0xFF);
    image[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
  };
  word(0, w - 1);
  word(2, h - 1);
  const std::size_t strip = StripBytes(w), rowBytes = RowBytes(g, w);
  const int planes = Planes(g);
  const int ax1 = g.viewPort.x1 + x1, ay1 = g.viewPort.y1 + y1;
  const int from = std::max(0, -ax1), to = std::min(w - 1, g.info.width - 1 - ax1);
  std::vector<std::uint8_t> colours(8 * strip);
  std::size_t at = kHeaderBytes;
  int rows = 0;
  for (; rows < h && at + rowBytes <= image.size(); ++rows, at += rowBytes) {
    std::fill(colours.begin(), colours.end(), std::uint8_t{0});
    const int ay = ay1 + rows;
    if (ay >= 0 && ay < g.info.height && from <= to) {
      const std::uint8_t* screen = ScreenRow(g, ay) + ax1 + from;
      std::copy(screen, screen + (to - from + 1), colours.begin() + from);
    }
    PackRow(colours.data(), strip, planes, image.data() + at);
  }
  for (std::size_t i = 0; rows == h && i < kSpareBytes && at + i < image.size(); ++i)
    image[at + i] = 0;
  Charged(g, static_cast<std::int64_t>(w) * rows * cost::imagePixel);
}

// Draws the rows the span wholly holds, clipped to the drawable area.
void PutImage(Graph& g, int x, int y, std::span<const std::uint8_t> image, int op) {
  if (op < CopyPut || op > NotPut) {
    g.graphResult = grError;
    return;
  }
  if (image.size() < kHeaderBytes) return;
  const int w = (image[0] | image[1] << 8) + 1, h = (image[2] | image[3] << 8) + 1;
  const std::size_t strip = StripBytes(w), rowBytes = RowBytes(g, w);
  const int planes = Planes(g);
  const int rows = std::min(h, static_cast<int>((image.size() - kHeaderBytes) / rowBytes));
  const Area a = DrawableArea(g);
  const int ax = g.viewPort.x1 + x, ay = g.viewPort.y1 + y;
  const int from = std::max(0, a.x1 - ax), to = std::min(w - 1, a.x2 - ax);
  const int top = std::max(0, a.y1 - ay), bottom = std::min(rows - 1, a.y2 - ay);
  if (from > to || top > bottom) return;
  const auto mask = static_cast<std::uint8_t>(g.info.maxColor);
  std::vector<std::uint8_t> colours(8 * strip);
  const std::uint8_t* source = colours.data() + from;
  const int count = to - from + 1;
  ++g.changes;
  for (int r = top; r <= bottom; ++r) {
    UnpackRow(image.data() + kHeaderBytes + static_cast<std::size_t>(r) * rowBytes, strip, planes,
              colours.data());
    std::uint8_t* dest = ScreenRow(g, ay + r) + ax + from;
    switch (op) {
      case XORPut:
        Blend(dest, source, count, [](int d, int s) { return d ^ s; });
        break;
      case OrPut:
        Blend(dest, source, count, [](int d, int s) { return d | s; });
        break;
      case AndPut:
        Blend(dest, source, count, [](int d, int s) { return d & s; });
        break;
      case NotPut:
        Blend(dest, source, count, [mask](int, int s) { return ~s & mask; });
        break;
      default:
        std::copy(source, source + count, dest);
        break;
    }
  }
  Charged(g, static_cast<std::int64_t>(to - from + 1) * (bottom - top + 1) * cost::imagePixel);
}

}  // namespace lector::graph
