// Text of the graphics library: the text settings, the metrics and the drawing of the bitmap
// font 0 and the stroked fonts 1 (triplex) and 2 (small), in the current colour.
//
// Metrics. Font 0 at size n (0 counts as 1) draws each pixel of its 8×8 cells as an n×n block:
// TextWidth is 8·n per character and TextHeight 8·n. A stroked font is scaled by the size
// factor (sizes 1..10: 3/5, 4/5, 1, 4/3, 5/3, 2, 8/3, 10/3, 4, 5; size 0: multX/divX across,
// multY/divY up and down, from SetUserCharSize); TextHeight is its scaled capital height
// (18 pixels at factor 1 for triplex, 7 for small). Each glyph moves the pen by its advance
// scaled and rounded to whole pixels, so a string drawn at once and the same string drawn one
// character after the other end at the same pixel; that sum is the drawn width. TextWidth is
// the drawn width, except at a user size, where it adds a tracking allowance of 1/19, rounded
// up: user-sized text is measured with that room and set without it, so that text measured at
// 95 % of its TextWidth, as the reader measures its body text, is measured exactly.
//
// Fitting. At the few pixel sizes listed in stroke_hints.h the small font is drawn to fixed
// rows below the top of its box instead of scaled plainly (see there).
//
// Placement. The text fills a box TextWidth wide and TextHeight high (for vertical text, turned
// a quarter turn counter-clockwise, TextHeight wide and TextWidth high, read from the bottom
// up; its extent along the text is the drawn width). LeftText puts the box's left edge at x,
// CenterText its middle (x − width/2), RightText its right edge: the box ends just before x, so
// right-justified text at x looks like left-justified text at x − width. Likewise TopText puts the
// top of the box at y, CenterText its middle and BottomText its bottom: the box ends just before y.
// For font 0 the box is the row of cells: TopText puts the top row of the cells on y, BottomText
// the bottom row on y − 1. For a stroked font the top of the box is the top of the capitals and its
// bottom the baseline, so TopText puts the tops of the capitals on row y and BottomText the
// baseline on row y; descenders and accents reach outside the box. Vertical text takes the same
// rules on the screen axes: LeftText puts the glyph tops (the left of the box) at x, BottomText the
// start of the string just above y.
//
// Drawing. Bitmap glyphs are copied pixel by pixel, only their set pixels, with the current
// write mode; strokes are drawn as one-pixel lines with the current write mode. Everything is
// clipped per pixel. OutText moves the current position by the drawn width for horizontal,
// left-justified text and leaves it otherwise; OutTextXY never moves it.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/costs.h"
#include "platform/graph/bitmap_fonts.h"
#include "platform/graph/graph.h"
#include "platform/graph/raster.h"
#include "platform/graph/stroke_font.h"
#include "platform/graph/stroke_hints.h"

namespace lector::graph {
namespace {

struct Ratio {
  std::int64_t num, den;
};

constexpr Ratio kSizeScale[11] = {{1, 1}, {3, 5}, {4, 5},  {1, 1}, {4, 3}, {5, 3},
                                  {2, 1}, {8, 3}, {10, 3}, {4, 1}, {5, 1}};

// SetUserCharSize takes factors of 1..kMaxUserFactor, which keeps every size computation in
// range.
constexpr int kMaxUserFactor = 10000;

// Drawing coordinates are kept to the 16-bit range of the original screen space so that no
// computation overflows and no stroke runs for ever.
constexpr std::int64_t kCoordLimit = 32767;

int Clamped(std::int64_t v) {
  return static_cast<int>(std::clamp(v, -kCoordLimit - 1, kCoordLimit));
}

// a / b rounded to the nearest integer, halves upwards; b > 0.
std::int64_t RoundDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t n = 2 * a + b, d = 2 * b;
  return n >= 0 ? n / d : -((-n + d - 1) / d);
}

std::size_t Code(char c) {
  return static_cast<unsigned char>(c);
}

const StrokeFont* StrokeFontOf(int font) {
  if (font == TriplexFont) return &TriplexStrokeFont();
  if (font == SmallFont) return &SmallStrokeFont();
  return nullptr;
}

int BitmapScale(const Graph& g) {
  return std::max(g.text.charSize, 1);
}

// Pixels per table unit of a stroked font along the text (x) and across it (y).
struct StrokeScale {
  Ratio x, y;
};

StrokeScale ScaleOf(const Graph& g, const StrokeFont& f) {
  const bool user = g.text.charSize == UserCharSize;
  const Ratio sx = user ? Ratio{g.userSize.multX, g.userSize.divX}
                        : kSizeScale[static_cast<std::size_t>(g.text.charSize)];
  const Ratio sy = user ? Ratio{g.userSize.multY, g.userSize.divY} : sx;
  return {{f.designHeight * sx.num, f.capHeight * sx.den},
          {f.designHeight * sy.num, f.capHeight * sy.den}};
}

// The pixels the pen moves after one glyph.
std::int64_t Step(const StrokeFont& f, const StrokeScale& s, char c) {
  return RoundDiv(f.glyphs[Code(c)].advance * s.x.num, s.x.den);
}

// The pixels the pen moves over the whole text.
std::int64_t DrawnWidth(const Graph& g, std::string_view text) {
  const StrokeFont* f = StrokeFontOf(g.text.font);
  if (!f) return std::int64_t{8} * BitmapScale(g) * static_cast<std::int64_t>(text.size());
  const StrokeScale s = ScaleOf(g, *f);
  std::int64_t sum = 0;
  for (char c : text) sum += Step(*f, s, c);
  return sum;
}

// The rows the glyphs are fitted to, when the font has a hint for its size.
const StrokeHint* HintOf(const Graph& g, const StrokeFont& f) {
  if (&f != &SmallStrokeFont()) return nullptr;
  const int height = TextHeight(g, "");
  for (const StrokeHint& h : kSmallFontHints)
    if (h.textHeight == height) return &h;
  return nullptr;
}

// Pixels from the top of the text box to a point `across` table units below the baseline.
std::int64_t AcrossOffset(const StrokeFont& f, const StrokeScale& s, int height,
                          const StrokeHint* hint, int across) {
  if (!hint) return height + RoundDiv(across * s.y.num, s.y.den);
  // Between two zones' rows the strokes are scaled linearly; beyond the outer zones the scale
  // of the nearest one goes on.
  struct Zone {
    int units, row;
  };
  const Zone zones[] = {{-f.ascent, hint->topRow},
                        {-f.capHeight, hint->capRow},
                        {-f.xHeight, hint->xRow},
                        {0, hint->baseRow},
                        {f.descent, hint->descentRow}};
  std::size_t i = 0;
  while (i + 2 < std::size(zones) && across > zones[i + 1].units) ++i;
  const Zone a = zones[i], b = zones[i + 1];
  return a.row + RoundDiv(std::int64_t{across - a.units} * (b.row - a.row), b.units - a.units);
}

// The text box: its top-left corner in viewport coordinates and its extent along the text and
// across it.
struct Box {
  std::int64_t x0, y0;
  int along, across;
};

Box Place(const Graph& g, int x, int y, std::string_view text) {
  const int along = Clamped(DrawnWidth(g, text)), across = TextHeight(g, text);
  const bool vertical = g.text.direction == VertDir;
  const int w = vertical ? across : along, h = vertical ? along : across;
  const int dx = g.text.horiz == CenterText ? w / 2 : g.text.horiz == RightText ? w : 0;
  const int dy = g.text.vert == CenterText ? h / 2 : g.text.vert == BottomText ? h : 0;
  return {std::int64_t{x} - dx, std::int64_t{y} - dy, along, across};
}

void DrawBitmap(Graph& g, const Box& box, std::string_view text) {
  const int n = BitmapScale(g);
  const bool vertical = g.text.direction == VertDir;
  std::int64_t u0 = 0;  // the cell's start along the text
  for (char c : text) {
    const Glyph8x8& glyph = Font8x8()[Code(c)];
    for (int r = 0; r < 8; ++r)
      for (int col = 0; col < 8; ++col) {
        if (!(glyph[static_cast<std::size_t>(r)] & (0x80 >> col))) continue;
        for (int a = 0; a < n; ++a)
          for (int b = 0; b < n; ++b) {
            const std::int64_t u = u0 + col * n + a, v = r * n + b;
            const std::int64_t px = vertical ? box.x0 + v : box.x0 + u;
            const std::int64_t py = vertical ? box.y0 + box.along - 1 - u : box.y0 + v;
            Plot(g, Clamped(px), Clamped(py), g.colour, g.writeMode);
          }
      }
    u0 += 8 * n;
    Charged(g, 64 * n * n * cost::glyphPixel);
  }
}

// The lines of a glyph's strokes, from the glyph's origin: each stroke is a polyline, and a
// stroke of one point is a dot.
template <class OffsetOf>
std::vector<StrokeLine> GlyphLines(const StrokeFont& f, const StrokeGlyph& glyph,
                                   OffsetOf offsetOf) {
  std::vector<StrokeLine> lines;
  const auto points = f.points.subspan(glyph.first, glyph.count);
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (points[i].x == kPenUp) continue;
    const auto [x1, y1] = offsetOf(points[i]);
    const bool alone = (i == 0 || points[i - 1].x == kPenUp) &&
                       (i + 1 == points.size() || points[i + 1].x == kPenUp);
    if (alone) lines.push_back({x1, y1, x1, y1});
    if (i + 1 == points.size() || points[i + 1].x == kPenUp) continue;
    const auto [x2, y2] = offsetOf(points[i + 1]);
    lines.push_back({x1, y1, x2, y2});
  }
  return lines;
}

bool OnScreenSpace(std::int64_t origin, int low, int high) {
  return origin + low >= -kCoordLimit - 1 && origin + high <= kCoordLimit;
}

// Each glyph is drawn from its kept pixels when its strokes stay within the coordinate range
// around its origin and the drawing is not watched, and walked stroke by stroke otherwise; both
// set the same pixels.
void DrawStrokes(Graph& g, const StrokeFont& f, const Box& box, std::string_view text) {
  const StrokeScale s = ScaleOf(g, f);
  const StrokeHint* hint = HintOf(g, f);
  const bool vertical = g.text.direction == VertDir;
  // From the glyph's origin to a point, u pixels along the text and v across it.
  auto offsetOf = [&](StrokePoint p) {
    const std::int64_t u = RoundDiv(p.x * s.x.num, s.x.den);
    const std::int64_t v = AcrossOffset(f, s, box.across, hint, p.y);
    return vertical ? std::pair{v, -u} : std::pair{u, v};
  };
  StrokePlanSet& set = StrokePlanSetOf(
      g.strokePlans, {g.text.font, s.x.num, s.x.den, s.y.num, s.y.den, box.across, vertical});
  std::int64_t pen = 0;  // pixels along the text to the glyph's origin
  for (char c : text) {
    const StrokeGlyph& glyph = f.glyphs[Code(c)];
    const std::int64_t ox = vertical ? box.x0 : box.x0 + pen;
    const std::int64_t oy = vertical ? box.y0 + box.along - pen : box.y0;
    const std::optional<StrokePlan>& known = set.glyphs[Code(c)];
    const StrokePlan& plan =
        known ? *known
              : KeepStrokePlan(g.strokePlans, set, static_cast<std::uint8_t>(Code(c)),
                               GlyphLines(f, glyph, offsetOf));
    const InkBox& b = plan.bounds;
    if (plan.kept && !Watched(g) &&
        (b.empty() || (OnScreenSpace(ox, b.x1, b.x2) && OnScreenSpace(oy, b.y1, b.y2)))) {
      PlotOffsets(g, static_cast<int>(ox), static_cast<int>(oy),
                  g.writeMode == XORPut ? plan.pixels : plan.distinct, b, g.colour, g.writeMode);
      Charged(g, static_cast<std::int64_t>(plan.pixels.size()) * cost::linePixel);
    } else {
      for (const StrokeLine& l : GlyphLines(f, glyph, offsetOf))
        Segment(g, Clamped(ox + l.x1), Clamped(oy + l.y1), Clamped(ox + l.x2), Clamped(oy + l.y2),
                g.colour, g.writeMode);
    }
    pen += Step(f, s, c);
  }
}

}  // namespace

void SetTextStyle(Graph& g, int font, int direction, int charSize) {
  if (font < DefaultFont || font > SmallFont) {
    g.graphResult = grInvalidFontNum;
    return;
  }
  if (!g.fontRegistered[static_cast<std::size_t>(font)]) {
    g.graphResult = grInvalidFont;
    return;
  }
  if ((direction != HorizDir && direction != VertDir) || charSize < 0 || charSize > 10) {
    g.graphResult = grError;
    return;
  }
  g.text.font = font;
  g.text.direction = direction;
  g.text.charSize = charSize;
}

void SetUserCharSize(Graph& g, int multX, int divX, int multY, int divY) {
  for (int v : {multX, divX, multY, divY})
    if (v < 1 || v > kMaxUserFactor) {
      g.graphResult = grError;
      return;
    }
  g.userSize = {multX, divX, multY, divY};
}

void SetTextJustify(Graph& g, int horiz, int vert) {
  if (horiz < LeftText || horiz > RightText || vert < BottomText || vert > TopText) {
    g.graphResult = grError;
    return;
  }
  g.text.horiz = horiz;
  g.text.vert = vert;
}

TextSettings GetTextSettings(const Graph& g) {
  return g.text;
}

int TextWidth(const Graph& g, std::string_view text) {
  const std::int64_t drawn = DrawnWidth(g, text);
  const bool tracked = StrokeFontOf(g.text.font) && g.text.charSize == UserCharSize;
  return Clamped(tracked ? (drawn * 20 + 18) / 19 : drawn);
}

int TextHeight(const Graph& g, std::string_view) {
  if (const StrokeFont* f = StrokeFontOf(g.text.font)) {
    const StrokeScale s = ScaleOf(g, *f);
    return Clamped(RoundDiv(f->capHeight * s.y.num, s.y.den));
  }
  return 8 * BitmapScale(g);
}

void OutTextXY(Graph& g, int x, int y, std::string_view text) {
  const Box box = Place(g, x, y, text);
  if (const StrokeFont* f = StrokeFontOf(g.text.font))
    DrawStrokes(g, *f, box, text);
  else
    DrawBitmap(g, box, text);
}

void OutText(Graph& g, std::string_view text) {
  OutTextXY(g, g.cpX, g.cpY, text);
  if (g.text.direction == HorizDir && g.text.horiz == LeftText)
    g.cpX = Clamped(std::int64_t{g.cpX} + DrawnWidth(g, text));
}

}  // namespace lector::graph
