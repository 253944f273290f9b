// DrawOutlineText: a title in the polygon alphabet, fitted into a rectangle, with its perspective
// shadow.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "pictures/drawn_figures.h"
#include "pictures/figure_drawing.h"
#include "pictures/polygon_alphabet.h"
#include "reader/reader.h"

namespace lector {
namespace {

constexpr std::uint8_t kEnye = 165;  // Ñ in code page 437
constexpr std::size_t kEnyeGlyph = 26;
// What a character outside the alphabet takes in the fitting, and the advance of a space.
constexpr int kOtherWidth = 40;

// The glyph of a capital A..Z or Ñ, or none.
std::optional<std::size_t> GlyphOf(std::uint8_t c) {
  if (c >= 'A' && c <= 'Z') return std::size_t{c} - 'A';
  if (c == kEnye) return kEnyeGlyph;
  return std::nullopt;
}

// The first point pair and the point count of glyph g in the outline table.
struct GlyphEntry {
  std::size_t first;
  std::size_t count;
};

constexpr GlyphEntry FindGlyph(std::size_t g) {
  std::size_t at = 0;
  for (std::size_t k = 0; k < g; ++k) at += 1 + 2 * static_cast<std::size_t>(kGlyphOutlines[at]);
  return {at + 1, static_cast<std::size_t>(kGlyphOutlines[at])};
}

// Every glyph's entry lies inside the table, and the last one ends it.
static_assert([] {
  const GlyphEntry last = FindGlyph(kLetterMetrics.size() - 1);
  return last.first + 2 * last.count == kGlyphOutlines.size();
}());

}  // namespace

void DrawOutlineText(Reader& reader, std::string_view text, int x1, int y1, int x2, int y2, int gap,
                     int dx, int dy) {
  int fittingWidth = 0, fittingHeight = 1;
  for (const char ch : text) {
    const auto glyph = GlyphOf(static_cast<std::uint8_t>(ch));
    fittingWidth += glyph ? kLetterMetrics[*glyph].fittingWidth : kOtherWidth;
    if (glyph) fittingHeight = std::max<int>(fittingHeight, kLetterMetrics[*glyph].fittingHeight);
  }
  // Without characters there is nothing to fit, and nothing to divide by.
  if (fittingWidth == 0) return;
  const int length = static_cast<int>(text.size());
  const double sx = static_cast<double>(x2 - (x1 + gap * (length - 1) + 1)) / fittingWidth;
  const double sy = static_cast<double>(y2 - y1) / fittingHeight;
  // The shadow's test keeps the product to 16 bits, as the offsets' product was computed.
  const bool shadow = static_cast<std::int16_t>(dx * dy) != 0;
  const graph::PointType vanishing{x1 + dx, y1 + dy};

  graph::Graph& g = reader.machine.graph;
  std::vector<graph::PointType> points;
  int pen = x1;
  for (const char ch : text) {
    const auto glyph = GlyphOf(static_cast<std::uint8_t>(ch));
    if (!glyph) {
      if (ch == ' ') pen += gap + Round(kOtherWidth * sx);
      continue;
    }
    const LetterMetrics& m = kLetterMetrics[*glyph];
    const GlyphEntry entry = FindGlyph(*glyph);
    const int base = y2 - Round(m.baseline * sy);
    points.clear();
    for (std::size_t i = 0; i < entry.count; ++i) {
      const std::size_t at = entry.first + 2 * i;
      points.push_back(
          {pen + Round(kGlyphOutlines[at] * sx), base + Round(kGlyphOutlines[at + 1] * sy)});
    }
    if (shadow)
      for (std::size_t k = points.size(); k > 1; --k) {
        const graph::PointType edge[] = {vanishing, points[k - 2], points[k - 1], vanishing};
        graph::DrawPoly(g, edge);
      }
    graph::FillPoly(g, points);
    graph::DrawPoly(g, points);
    pen += gap + Round(m.advance * sx);
  }
}

}  // namespace lector
