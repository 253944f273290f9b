// How readable the text of a screen is: the contrast ratio of two colours from their relative
// luminance (sRGB), and the runs of ink a screen shows with the paper around each.
#pragma once

#include <cstdint>
#include <vector>

#include "host/screen_image.h"

namespace lector {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The relative luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(Rgb c);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter of the two: 1 for equal colours, 21 for black
// and white.
double ContrastRatio(Rgb a, Rgb b);

// One run of ink: a cluster of small touching shapes (a glyph with its holes, its shadow or its
// outline) on one plain area that surrounds it. `ink` is the cluster's colour that stands out
// most from `paper`, so that shadowed and outlined text counts by its best edge.
struct InkOnPaper {
  Rgb ink, paper;
  double ratio = 1;
  int left = 0, top = 0, right = 0, bottom = 0;  // the cluster's bounding box
};

// The runs of ink of the image. A shape is a connected area of one colour; it is a plain area
// (paper) when it is larger than a glyph can be or when it is a filled box, and small otherwise.
// Touching small shapes make a cluster; its paper is the plain area that borders it most among
// those whose bounding box holds the cluster's. Clusters with no such area (details of a picture
// without a plain ground), clusters around a plain area or on the edge between two (frames,
// bevels), clusters of
// more than two colours (icons), thin lines and solid blocks are left out.
std::vector<InkOnPaper> FindInkOnPaper(const host::RgbImage& image);

}  // namespace lector
