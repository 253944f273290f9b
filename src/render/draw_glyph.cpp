// DrawGlyph: one character of a bitmap text style, plotted pixel by pixel through the glyph
// effect, with style 8's doubled dots, style 13's squeezed rows and the horizontal lines that
// stand for code 0xC4 in the sets that do not reach it.
#include "book/markup_codes.h"
#include "reader/reader.h"
#include "render/glyph_set.h"
#include "render/text_style_tables.h"
#include "render/text_styles.h"

namespace lector {
namespace {

constexpr std::uint8_t kHorizontalBar = 0xC4;

struct Plotter {
  graph::Graph& g;
  int colour;  // the current colour, read once
  int accent;  // AccentColour, for the shadows
  bool colourScreen;
  int effect;

  // A shadow pixel: set to the accent colour unless it already shows the current colour.
  void Shadow(int x, int y) const {
    if (graph::GetPixel(g, x, y) != colour) graph::PutPixel(g, x, y, accent);
  }

  // The set bit at column c, row r of a glyph whose cell starts at (x, y), with the shadow of
  // effects 16..23; other effects draw nothing.
  void ShadowedBit(int x, int y, int c, int r) const {
    if (effect < 16 || effect > 23) return;
    const int px = x + c, py = y + r;
    const int direction = (effect - 16) / 2;
    const int dx = direction % 2 == 0 ? -1 : 1, dy = direction < 2 ? -1 : 1;
    if (colourScreen) {
      if (effect % 2 == 1) Shadow(px + 2 * dx, py + 2 * dy);
      Shadow(px + dx, py + dy);
    }
    graph::PutPixel(g, px, py, colour);
  }

  // Effect 0 and the slant of effect 1 set whole rows at once; the shadows of effects 16..23 read
  // the screen pixel by pixel.
  void Glyph(const GlyphSet& set, int x, int y, int code, int firstRow, int lastRow) const {
    for (int r = firstRow; r <= lastRow; ++r) {
      const std::uint32_t bits = GlyphRow(set, code, r);
      if (effect == 0) {
        graph::PutPixels(g, x, y + r, bits, colour);
      } else if (effect == 1) {
        graph::PutPixels(g, x - r / 2 + 4, y + r, bits, colour);
      } else {
        for (int c = 0; c < set.width; ++c)
          if (bits >> c & 1) ShadowedBit(x, y, c, r);
      }
    }
  }

  // Style 8: every dot two pixels wide; any effect but 0 slants the glyph.
  void Doubled(const GlyphSet& set, int x, int y, int code, int firstRow, int lastRow) const {
    for (int r = firstRow; r <= lastRow; ++r) {
      const std::uint32_t bits = GlyphRow(set, code, r);
      std::uint32_t doubled = 0;
      for (int c = 0; c < set.width; ++c)
        if (bits >> c & 1) doubled |= 3u << (2 * c);
      graph::PutPixels(g, effect == 0 ? x : x - r / 2 + 8, y + r, doubled, colour);
    }
  }

  // Style 13: the eight rows of set C plotted on six, plainly.
  void Squeezed(const GlyphSet& set, int x, int y, int code) const {
    for (int r = 0; r < set.height; ++r)
      graph::PutPixels(g, x, y + kSqueezedRows[static_cast<std::size_t>(r)], GlyphRow(set, code, r),
                       colour);
  }

  // Code 0xC4 drawn as a line from the pen's x to x + length at row y + row.
  void Bar(int x, int y, int length, int row) const {
    graph::Line(g, graph::GetX(g), y + row, x + length, y + row);
  }
};

}  // namespace

void DrawGlyph(Reader& reader, int x, int y, std::uint8_t code, int style, int effect) {
  if (code == markup::kFiller || code == markup::kEndMark) return;
  graph::Graph& g = reader.machine.graph;
  const Plotter p{g, graph::GetColor(g), reader.text.accentColour, !TwoColours(reader.colours),
                  effect};
  const bool bar = code == kHorizontalBar;
  switch (style) {
    case 0:
      p.Glyph(GlyphSetOf(GlyphSetId::a), x, y, code, 0, 7);
      break;
    case 3:
      if (bar) return p.Bar(x, y, 8, 3);
      p.Glyph(GlyphSetOf(GlyphSetId::b), x, y, code, 0, 7);
      break;
    case 5:
    case 6:
      if (bar && style == 6) return p.Bar(x, y, 7, 3);
      p.Glyph(GlyphSetOf(GlyphSetId::c), x, y, code, 0, 7);
      break;
    case 7:
      p.Glyph(GlyphSetOf(GlyphSetId::d), x, y, code, 0, 13);
      break;
    case 8:
      if (!ShortScreen(reader.screen))
        p.Doubled(GlyphSetOf(GlyphSetId::d), x, y, code, 1, 13);
      else
        p.Doubled(GlyphSetOf(GlyphSetId::a), x, y, code, 0, 7);
      break;
    case 10:
      if (bar) return p.Bar(x, y, 8, 4);
      p.Glyph(GlyphSetOf(GlyphSetId::e), x, y, code, 0, 9);
      break;
    case 11:
      if (bar) return p.Bar(x, y, 8, 7);
      p.Glyph(GlyphSetOf(GlyphSetId::f), x, y, code, 0, 12);
      break;
    case 12:
      if (bar) return p.Bar(x, y, 8, 10);
      p.Glyph(GlyphSetOf(GlyphSetId::g), x, y, code, 0, 17);
      break;
    case 13:
      p.Squeezed(GlyphSetOf(GlyphSetId::c), x, y, code);
      break;
    default:
      break;  // the stroked styles are drawn by the line renderer; 14 and 15 draw nothing
  }
}

}  // namespace lector
