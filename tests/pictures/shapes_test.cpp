// DrawShape: the four arrows and the square, scaled, filled or outlined, on 350 and 480 lines.
#include <algorithm>

#include "pictures/shapes.h"
#include "reader_on_screen.h"

namespace lector::test {
namespace {

// Draws shapes on an emulated screen and reads single pixels back from its 640-wide buffer at y *
// 640 + x. The first test walks a table of points that must take the fill colour or stay
// background; the others check the outline, the height scaling, the restored drawing state and the
// shapes that draw nothing. A fresh reader per arrow keeps one drawing from showing up in the
// next.
struct ArrowCase {
  int shape;
  // Tenfold values keep tenths of a grid unit as integers: {38, 20} is grid point (3.8, 2), pixel
  // (138, 70) for a shape drawn at (100, 50).
  std::vector<std::pair<int, int>> inside, outside;  // grid points × 10
};

// Scale 10 on a 350-line screen: the grid point (gx, gy) is the pixel (x + 10 gx, y + 10 gy).
const ArrowCase kArrows[] = {
    {6, {{38, 20}, {5, 20}, {21, 2}}, {{5, 5}, {5, 35}, {38, 10}}},   // right
    {7, {{2, 20}, {35, 20}, {19, 2}}, {{35, 5}, {35, 35}, {2, 10}}},  // left
    {8, {{20, 38}, {20, 5}, {2, 21}}, {{5, 5}, {35, 5}, {10, 38}}},   // down
    {9, {{20, 2}, {20, 35}, {2, 19}}, {{5, 35}, {35, 35}, {10, 2}}},  // up
    {10, {{5, 5}}, {{12, 5}, {5, 12}}},                               // unit square
};

TEST(DrawShapeTest, ArrowsPointTheirWay) {
  for (const ArrowCase& a : kArrows) {
    ReaderOnScreen on(kVga350);
    DrawShape(on.reader, 100, 50, a.shape, 10.0, 10.0, graph::SolidFill, 12, 9, 0);
    const auto pixel = [&](std::pair<int, int> p) {
      return on.g().pixels[static_cast<std::size_t>((50 + p.second) * 640 + 100 + p.first)];
    };
    for (const auto& p : a.inside) EXPECT_EQ(pixel(p), 12) << a.shape << " " << p.first;
    for (const auto& p : a.outside) EXPECT_EQ(pixel(p), 0) << a.shape << " " << p.first;
  }
}

TEST(DrawShapeTest, OutlinesWithoutFillingAndScalesHeightsWithTheScreen) {
  ReaderOnScreen on(kVga480);
  DrawShape(on.reader, 100, 50, 10, 20.0, 20.0, graph::SolidFill, 12, 9, 1);
  const auto pixel = [&](int x, int y) {
    return on.g().pixels[static_cast<std::size_t>(y * 640 + x)];
  };
  // The height 20 grows to 27.45 and rounds to 27; the width stays 20, so the right edge is at x =
  // 120.
  const int bottom = 50 + 27;  // Round(20 × 479 / 349)
  EXPECT_EQ(pixel(100, 50), 9);
  EXPECT_EQ(pixel(120, bottom), 9);
  EXPECT_EQ(pixel(110, bottom), 9);
  EXPECT_EQ(pixel(110, bottom + 1), 0);
  EXPECT_EQ(pixel(110, 60), 0);
}

TEST(DrawShapeTest, RestoresColourAndFillAndDrawsNothingForEmptyOrUnknownShapes) {
  ReaderOnScreen on(kVga350);
  graph::SetColor(on.g(), 3);
  graph::SetFillStyle(on.g(), graph::HatchFill, 4);
  DrawShape(on.reader, 100, 50, 6, 10.0, 10.0, graph::SolidFill, 12, 9, 2);
  EXPECT_EQ(graph::GetColor(on.g()), 3);
  EXPECT_EQ(graph::GetFillSettings(on.g()).pattern, graph::HatchFill);
  EXPECT_EQ(graph::GetFillSettings(on.g()).colour, 4);

  ReaderOnScreen blank(kVga350);
  // 5 and 11 lie just outside the drawn range 6 to 10. One screen can serve the whole loop, since
  // a stray pixel from any of them breaks the count.
  for (int shape : {0, 5, 11, 200, -1})
    DrawShape(blank.reader, 100, 50, shape, 10.0, 10.0, graph::SolidFill, 12, 9, 0);
  EXPECT_EQ(std::count(blank.g().pixels.begin(), blank.g().pixels.end(), 0),
            static_cast<std::ptrdiff_t>(blank.g().pixels.size()));
}

}  // namespace
}  // namespace lector::test
