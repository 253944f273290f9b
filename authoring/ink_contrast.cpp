// RelativeLuminance, ContrastRatio and FindInkOnPaper: shapes labelled by colour, small shapes
// joined into clusters, each cluster measured against the plain area around it.
#include "authoring/ink_contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <utility>

namespace lector {
namespace {

// A glyph is never wider or taller than this, not even in a stretched heading; a shape larger
// in either direction is a plain area.
constexpr int kMostGlyphWidth = 96;
constexpr int kMostGlyphHeight = 64;
// A smaller shape is a plain area too when it is a filled rectangle (its own pixels make nine
// tenths of its box's edge) of at least this many pixels that holds another shape (a band
// behind a short word) or is at least this wide and high (a filled box). The stem of a large
// letter is narrower and holds nothing.
constexpr int kLeastPlainPixels = 200;
constexpr int kLeastBoxSide = 24;
// A cluster of more colours than this besides its paper is an icon or a drawing, not text: a
// glyph shows its ink and at most a shadow or an outline.
constexpr std::size_t kMostTextColours = 2;
// Nor is a cluster text when it is a line at most this thin (the bevel of a frame, a rule; a
// hyphen is lost, the letters around it are not) or a solid block that fills this share of its
// box (an icon, a bar).
constexpr int kMostLineWidth = 2;
constexpr double kLeastSolidShare = 0.75;
// A cluster that borders a second plain area for at least this share of its border lies on the
// edge between two areas (the bevel of a frame), not on one paper.
constexpr double kLeastSecondBorder = 0.25;

double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;
};

bool Holds(const Box& outer, const Box& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

void Extend(Box& box, const Box& by) {
  box.left = std::min(box.left, by.left);
  box.top = std::min(box.top, by.top);
  box.right = std::max(box.right, by.right);
  box.bottom = std::max(box.bottom, by.bottom);
}

struct Shape {
  Rgb colour;
  Box box;
  int pixels = 0;
  int edgePixels = 0;  // on the edge of its box
  bool plain = false;
};

// Disjoint sets with path halving.
struct Sets {
  std::vector<int> parent;
  explicit Sets(std::size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
  int Find(int i) {
    while (parent[static_cast<std::size_t>(i)] != i) {
      auto& p = parent[static_cast<std::size_t>(i)];
      p = parent[static_cast<std::size_t>(p)];
      i = p;
    }
    return i;
  }
  void Join(int a, int b) {
    a = Find(a);
    b = Find(b);
    if (a != b) parent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
  }
};

Rgb PixelAt(const host::RgbImage& image, int i) {
  const std::size_t o = static_cast<std::size_t>(i) * 3;
  return {image.rgb[o], image.rgb[o + 1], image.rgb[o + 2]};
}

// The neighbours already visited in a row-major scan: left, up-left, up, up-right.
template <typename Visit>
void ForEarlierNeighbours(int width, int height, Visit visit) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int i = y * width + x;
      if (x > 0) visit(i, i - 1);
      if (y == 0) continue;
      if (x > 0) visit(i, i - width - 1);
      visit(i, i - width);
      if (x + 1 < width) visit(i, i - width + 1);
    }
  }
}

// Labels the eight-connected areas of one colour; shapeOf receives each pixel's shape.
std::vector<Shape> LabelShapes(const host::RgbImage& image, std::vector<int>& shapeOf) {
  const int w = image.width, h = image.height;
  const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  Sets pixels(n);
  ForEarlierNeighbours(w, h, [&](int i, int j) {
    if (PixelAt(image, i) == PixelAt(image, j)) pixels.Join(i, j);
  });
  shapeOf.assign(n, 0);
  std::vector<Shape> shapes;
  std::vector<int> shapeOfRoot(n, -1);
  for (int i = 0; i < static_cast<int>(n); ++i) {
    int& shape = shapeOfRoot[static_cast<std::size_t>(pixels.Find(i))];
    if (shape < 0) {
      shape = static_cast<int>(shapes.size());
      shapes.push_back({PixelAt(image, i), {w, h, -1, -1}, 0, 0, false});
    }
    Shape& s = shapes[static_cast<std::size_t>(shape)];
    ++s.pixels;
    Extend(s.box, {i % w, i / w, i % w, i / w});
    shapeOf[static_cast<std::size_t>(i)] = shape;
  }
  for (int i = 0; i < static_cast<int>(n); ++i) {
    Shape& s = shapes[static_cast<std::size_t>(shapeOf[static_cast<std::size_t>(i)])];
    const int x = i % w, y = i / w;
    if (x == s.box.left || x == s.box.right || y == s.box.top || y == s.box.bottom) ++s.edgePixels;
  }
  return shapes;
}

// Marks the plain areas: too large for a glyph, a filled box, or a filled rectangle holding
// another shape.
void MarkPlainShapes(int w, int h, const std::vector<int>& shapeOf, std::vector<Shape>& shapes) {
  std::vector<bool> filledBox(shapes.size());
  for (std::size_t k = 0; k < shapes.size(); ++k) {
    Shape& s = shapes[k];
    const int sw = s.box.right - s.box.left + 1, sh = s.box.bottom - s.box.top + 1;
    filledBox[k] = s.pixels >= kLeastPlainPixels && sw > 2 && sh > 2 &&
                   10 * s.edgePixels >= 9 * (2 * (sw + sh) - 4);
    s.plain = sw > kMostGlyphWidth || sh > kMostGlyphHeight ||
              (filledBox[k] && sw >= kLeastBoxSide && sh >= kLeastBoxSide);
  }
  ForEarlierNeighbours(w, h, [&](int i, int j) {
    const int a = shapeOf[static_cast<std::size_t>(i)], b = shapeOf[static_cast<std::size_t>(j)];
    if (a == b) return;
    for (const auto& [outer, inner] : {std::pair{a, b}, std::pair{b, a}}) {
      Shape& o = shapes[static_cast<std::size_t>(outer)];
      if (filledBox[static_cast<std::size_t>(outer)] &&
          Holds(o.box, shapes[static_cast<std::size_t>(inner)].box))
        o.plain = true;
    }
  });
}

}  // namespace

double RelativeLuminance(Rgb c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<InkOnPaper> FindInkOnPaper(const host::RgbImage& image) {
  const int w = image.width, h = image.height;
  const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  if (w <= 0 || h <= 0 || image.rgb.size() < n * 3) return {};

  std::vector<int> shapeOf;
  std::vector<Shape> shapes = LabelShapes(image, shapeOf);
  MarkPlainShapes(w, h, shapeOf, shapes);

  // Clusters of touching small shapes, and how many pixel pairs each shares with each plain one.
  Sets clusters(shapes.size());
  const auto pair = [&](int i, int j) {
    return std::pair{shapeOf[static_cast<std::size_t>(i)], shapeOf[static_cast<std::size_t>(j)]};
  };
  ForEarlierNeighbours(w, h, [&](int i, int j) {
    const auto [a, b] = pair(i, j);
    if (a != b && !shapes[static_cast<std::size_t>(a)].plain &&
        !shapes[static_cast<std::size_t>(b)].plain)
      clusters.Join(a, b);
  });
  std::map<std::pair<int, int>, int> border;  // (cluster, plain shape) → shared pixel pairs
  ForEarlierNeighbours(w, h, [&](int i, int j) {
    auto [a, b] = pair(i, j);
    if (shapes[static_cast<std::size_t>(a)].plain) std::swap(a, b);
    if (shapes[static_cast<std::size_t>(a)].plain || !shapes[static_cast<std::size_t>(b)].plain)
      return;
    ++border[{clusters.Find(a), b}];
  });

  // Each cluster's box and colours.
  struct Cluster {
    Box box;
    int pixels = 0;
    std::vector<Rgb> colours;
  };
  std::map<int, Cluster> byRoot;
  for (int k = 0; k < static_cast<int>(shapes.size()); ++k) {
    const Shape& shape = shapes[static_cast<std::size_t>(k)];
    if (shape.plain) continue;
    auto [at, added] = byRoot.try_emplace(clusters.Find(k), Cluster{shape.box, 0, {}});
    Cluster& c = at->second;
    c.pixels += shape.pixels;
    Extend(c.box, shape.box);
    if (std::find(c.colours.begin(), c.colours.end(), shape.colour) == c.colours.end())
      c.colours.push_back(shape.colour);
  }

  // The paper of each cluster: the plain shape holding it that borders it most; none for a
  // cluster on the edge between two plain areas.
  std::map<int, std::array<int, 3>> borders;  // cluster → the two largest borders and the sum
  for (const auto& [key, count] : border) {
    std::array<int, 3>& b = borders[key.first];
    b[2] += count;
    if (count > b[0])
      b[1] = std::exchange(b[0], count);
    else
      b[1] = std::max(b[1], count);
  }
  // A cluster around a plain area it borders is a frame, not a glyph: a glyph's holes are small.
  std::set<int> frames;
  for (const auto& [key, count] : border) {
    if (Holds(byRoot.at(key.first).box, shapes[static_cast<std::size_t>(key.second)].box))
      frames.insert(key.first);
  }
  std::map<int, std::pair<int, int>> paperOf;  // cluster → (border, plain shape)
  for (const auto& [key, count] : border) {
    const auto& [root, plain] = key;
    const std::array<int, 3>& b = borders.at(root);
    if (b[1] >= kLeastSecondBorder * b[2] || frames.contains(root)) continue;
    if (!Holds(shapes[static_cast<std::size_t>(plain)].box, byRoot.at(root).box)) continue;
    auto [at, added] = paperOf.try_emplace(root, count, plain);
    if (!added && count > at->second.first) at->second = {count, plain};
  }

  std::vector<InkOnPaper> runs;
  for (const auto& [root, best] : paperOf) {
    const Cluster& c = byRoot.at(root);
    const int cw = c.box.right - c.box.left + 1, ch = c.box.bottom - c.box.top + 1;
    if (cw <= kMostLineWidth || ch <= kMostLineWidth || c.pixels >= kLeastSolidShare * cw * ch)
      continue;
    InkOnPaper run;
    run.paper = shapes[static_cast<std::size_t>(best.second)].colour;
    run.left = c.box.left;
    run.top = c.box.top;
    run.right = c.box.right;
    run.bottom = c.box.bottom;
    run.ratio = 0;
    std::size_t inks = 0;
    for (const Rgb colour : c.colours) {
      if (colour == run.paper) continue;
      ++inks;
      const double ratio = ContrastRatio(colour, run.paper);
      if (ratio <= run.ratio) continue;
      run.ink = colour;
      run.ratio = ratio;
    }
    if (inks > 0 && inks <= kMostTextColours) runs.push_back(run);
  }
  return runs;
}

}  // namespace lector
