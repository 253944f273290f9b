// The characters of a line: stroked styles through the graphics library's text, bitmap styles
// through the glyph sets, each with its bold copy and underline.
#include <string_view>

#include "reader/reader.h"
#include "render/line_state.h"
#include "render/page_geometry.h"

namespace lector {
namespace {

bool Stroked(int style) {
  return style == 1 || style == 2 || style == 4;
}

void DrawStroked(Reader& reader, LineState& line, std::string_view c) {
  graph::Graph& g = reader.machine.graph;
  const int px = graph::GetX(g), py = graph::GetY(g);
  const int b = line.metrics.baseline;
  const bool tall = !ShortScreen(reader.screen);
  if (line.bold) {
    // The copy one pixel aside: above on tall screens, to the left otherwise (and always two
    // pixels to the left in the triplex style).
    if (tall) graph::OutTextXY(g, px, py - 1 + b, c);
    if (line.style == 1)
      graph::OutTextXY(g, px - 2, py + b, c);
    else if (!tall)
      graph::OutTextXY(g, px - 1, py + b, c);
  }
  graph::MoveTo(g, px, py + b);
  graph::OutText(g, c);
  if (line.underline) {
    // The underline runs under the character's own width: the stroked letters are as wide as
    // they are drawn, so a line one style advance long would stick out before a narrow letter
    // and leave part of a wide one bare.
    const int x = graph::GetX(g);
    const int y = line.enlarged && line.style == 1 ? py + 2 * b + ScaleY(reader, 36)
                                                   : StrokedUnderlineRow(reader, py, b);
    graph::Line(g, x, y, px, y);
  }
  graph::MoveTo(g, graph::GetX(g), graph::GetY(g) - b);
}

void DrawBitmap(Reader& reader, LineState& line, std::uint8_t c) {
  graph::Graph& g = reader.machine.graph;
  const int px = graph::GetX(g), py = graph::GetY(g);
  const int advance = line.metrics.advance;
  const int top = py + line.metrics.baseline;
  if (line.bold) DrawGlyph(reader, px - 1, top, c, line.style, line.effect);
  DrawGlyph(reader, px, top, c, line.style, line.effect);
  const int x = px + advance;
  graph::MoveTo(g, x, py);
  if (!line.underline) return;
  if (line.style == 5 || line.style == 13) {
    const int y = py + (line.style == 5 ? 7 : 5);
    graph::Line(g, x - 1, y, x - advance, y);
  } else {
    const int y = py + reader.screen.lineHeight + 2;
    graph::Line(g, x, y, x - advance, y);
  }
}

}  // namespace

void DrawLineCharacter(Reader& reader, LineState& line, std::uint8_t c) {
  const char text[1] = {static_cast<char>(c)};
  if (Stroked(line.style))
    DrawStroked(reader, line, std::string_view(text, 1));
  else
    DrawBitmap(reader, line, c);
}

}  // namespace lector
