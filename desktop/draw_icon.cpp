// Draws lector's application icon, an open book under a star on a dark blue tile, and writes it
// as RGBA PNG files in the sizes the desktop asks for, one folder per size as the icon theme
// lays them out:
//
//   draw_icon OUT_DIR        writes OUT_DIR/NxN/apps/lector.png for N = 48, 64, 128, 256
//
// The shapes are given on the unit square and sampled 4 x 4 times per pixel, so every size is
// drawn from the same picture with smooth edges.
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace {

struct Point {
  double x, y;
};

struct Rgba {
  double r, g, b, a;
};

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kTile{20, 48, 90, 255};
constexpr Rgba kCover{184, 67, 47, 255};
constexpr Rgba kPaper{244, 236, 216, 255};
constexpr Rgba kFold{205, 194, 170, 255};
constexpr Rgba kInk{110, 116, 132, 255};
constexpr Rgba kStar{250, 204, 64, 255};

constexpr std::array<Point, 6> kCoverShape = {
    {{0.10, 0.34}, {0.50, 0.40}, {0.90, 0.34}, {0.90, 0.80}, {0.50, 0.86}, {0.10, 0.80}}};
constexpr std::array<Point, 4> kLeftPage = {
    {{0.14, 0.30}, {0.49, 0.36}, {0.49, 0.81}, {0.14, 0.75}}};
constexpr std::array<Point, 4> kRightPage = {
    {{0.51, 0.36}, {0.86, 0.30}, {0.86, 0.75}, {0.51, 0.81}}};
constexpr std::array<Point, 4> kFoldShape = {
    {{0.49, 0.36}, {0.51, 0.36}, {0.51, 0.81}, {0.49, 0.81}}};

// Even-odd rule: whether p lies inside the polygon.
bool Inside(std::span<const Point> polygon, Point p) {
  bool in = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// The tile: a square with rounded corners, a little inside the icon's edge.
bool InsideTile(Point p) {
  constexpr double kMargin = 0.04, kRadius = 0.18;
  const double lo = kMargin + kRadius, hi = 1 - kMargin - kRadius;
  const double dx = std::max({lo - p.x, 0.0, p.x - hi});
  const double dy = std::max({lo - p.y, 0.0, p.y - hi});
  return dx * dx + dy * dy <= kRadius * kRadius;
}

// One line of text on a page: a thin band between x0 and x1 that follows the page's slant.
bool OnTextLine(Point p, double x0, double x1, double yAtFold, double slope) {
  if (p.x < x0 || p.x > x1) return false;
  const double y = yAtFold + slope * std::abs(p.x - 0.5);
  return p.y >= y && p.y <= y + 0.022;
}

bool OnText(Point p) {
  for (int line = 0; line < 6; ++line) {
    const double y = 0.44 + 0.06 * line;
    const double leftEnd = line == 5 ? 0.30 : 0.19;
    if (OnTextLine(p, leftEnd, 0.45, y, -0.17) || OnTextLine(p, 0.55, 0.81, y, -0.17)) return true;
  }
  return false;
}

// A five-pointed star centred at (cx, cy).
bool InsideStar(Point p, double cx, double cy, double outer) {
  std::array<Point, 10> star{};
  const double inner = outer * 0.42;
  for (std::size_t k = 0; k < star.size(); ++k) {
    const double angle = -std::numbers::pi / 2 + static_cast<double>(k) * std::numbers::pi / 5;
    const double radius = k % 2 == 0 ? outer : inner;
    star[k] = {cx + radius * std::cos(angle), cy + radius * std::sin(angle)};
  }
  return Inside(star, p);
}

// The colour of the picture at p, the shapes painted in order.
Rgba ColourAt(Point p) {
  if (!InsideTile(p)) return kClear;
  if (InsideStar(p, 0.5, 0.17, 0.10)) return kStar;
  if (Inside(kFoldShape, p)) return kFold;
  if (Inside(kLeftPage, p) || Inside(kRightPage, p)) return OnText(p) ? kInk : kPaper;
  if (Inside(kCoverShape, p)) return kCover;
  return kTile;
}

std::vector<png_byte> Draw(int size) {
  constexpr int kSamples = 4;
  std::vector<png_byte> pixels(static_cast<std::size_t>(size * size * 4));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Rgba sum{0, 0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const Point p{(x + (sx + 0.5) / kSamples) / size, (y + (sy + 0.5) / kSamples) / size};
          const Rgba c = ColourAt(p);
          // Colours weighted by their cover, so that edges against the clear corners stay true.
          sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
        }
      }
      png_byte* out = &pixels[static_cast<std::size_t>((y * size + x) * 4)];
      const double n = kSamples * kSamples;
      for (int i = 0; i < 3; ++i) {
        const double weighted = i == 0 ? sum.r : i == 1 ? sum.g : sum.b;
        out[i] = static_cast<png_byte>(sum.a > 0 ? std::lround(weighted / sum.a) : 0);
      }
      out[3] = static_cast<png_byte>(std::lround(sum.a / n));
    }
  }
  return pixels;
}

bool WritePng(const std::filesystem::path& file, int size, const std::vector<png_byte>& pixels) {
  const std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, out.get());
  const auto side = static_cast<png_uint_32>(size);
  png_set_IHDR(png, info, side, side, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < size; ++y)
    png_write_row(png, &pixels[static_cast<std::size_t>(y * size * 4)]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fflush(out.get()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_icon OUT_DIR\n");
    return 2;
  }
  for (const int size : {48, 64, 128, 256}) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / name / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !WritePng(folder / "lector.png", size, Draw(size))) {
      std::fprintf(stderr, "draw_icon: cannot write %s\n", (folder / "lector.png").c_str());
      return 1;
    }
  }
  return 0;
}
