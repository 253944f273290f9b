// Reading snapshots with libpng's simplified interface, and comparing them.
#include "snapshot_image.h"

#include <png.h>

#include <algorithm>

namespace lector::e2e {

std::array<std::uint8_t, 3> Image::At(int x, int y) const {
  // Widened to size_t before multiplying; at width 640, pixel (8, 10) starts at byte (10 * 640 +
  // 8) * 3 = 19224. Callers must keep x and y inside the image.
  const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)) *
                 3;
  return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

Image ReadPng(const std::filesystem::path& file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  Image image;
  if (!png_image_begin_read_from_file(&png, file.c_str())) return image;
  // Set before PNG_IMAGE_SIZE, which depends on it; libpng then converts any PNG to the three
  // bytes a pixel that At expects.
  png.format = PNG_FORMAT_RGB;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgb.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr)) return {};
  return image;
}

Box Difference(const Image& a, const Image& b, int x1, int y1, int x2, int y2) {
  // An empty image makes these -1, so the loops never run and the box stays empty.
  const int right = std::min(a.width, b.width) - 1, bottom = std::min(a.height, b.height) - 1;
  x2 = x2 < 0 ? right : std::min(x2, right);
  y2 = y2 < 0 ? bottom : std::min(y2, bottom);
  // Starts inside out, so the first differing pixel sets all four sides: (5, 7) then (3, 9) gives
  // (3, 7)–(5, 9).
  Box d;
  for (int y = std::max(y1, 0); y <= y2; ++y)
    for (int x = std::max(x1, 0); x <= x2; ++x)
      if (a.At(x, y) != b.At(x, y))
        d = {std::min(d.x1, x), std::min(d.y1, y), std::max(d.x2, x), std::max(d.y2, y)};
  return d;
}

}  // namespace lector::e2e
