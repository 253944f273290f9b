// The small ornaments of codes 127, 0x9D and 0xFE, and the box-drawing characters of the style
// switch's selectors 178 to 239.
#include "book/markup_codes.h"
#include "reader/reader.h"
#include "render/decorations.h"
#include "render/line_state.h"
#include "render/saved_drawing.h"

namespace lector {
namespace {

// Rows of half-widths about c, one per listed row offset from t; a negative width skips.
template <std::size_t N>
void Diamond(graph::Graph& g, int c, int t, const int (&rows)[N], const int (&halves)[N]) {
  // Half-width h draws 2h + 1 pixels, so halves 0, 1, 2, 1, 0 give rows 1, 3, 5, 3 and 1 pixels
  // wide.
  for (std::size_t i = 0; i < N; ++i)
    graph::Line(g, c - halves[i], t + rows[i], c + halves[i], t + rows[i]);
}

// 127: a filled square with an emblem cut out in the paper colour (a diamond on small screens).
void SquareOrnament(Reader& reader, int px, int py) {
  graph::Graph& g = reader.machine.graph;
  // Measured up from the foot of the line, so the nine rows of the square end at py + lineHeight.
  const int t = py + reader.screen.lineHeight - 8, c = px + 2;
  if (ShortScreen(reader.screen)) {
    Diamond(g, c, t, {0, 1, 2, 3, 4}, {0, 1, 2, 1, 0});
    return;
  }
  for (int r = 0; r <= 8; ++r) graph::Line(g, c - 5, t + r, r == 2 ? c + 4 : c + 5, t + r);
  // The emblem is drawn over the finished square in the paper colour and shows as holes in it, so
  // the square has to come first.
  graph::SetColor(g, reader.colours.paperColour);
  graph::Circle(g, c, t + 4, 2);
  graph::Line(g, c - 2, t + 4, c + 2, t + 4);
  graph::Line(g, c, t + 6, c, t + 7);
}

}  // namespace

void DrawOrnament(Reader& reader, LineState& line) {
  graph::Graph& g = reader.machine.graph;
  // Taken before an ornament can change the drawing colour, and restored once the switch is done.
  const SavedDrawing saved(g);
  const int px = graph::GetX(g), py = graph::GetY(g);
  const bool tall = !ShortScreen(reader.screen);
  switch (line.At(line.position)) {
    case markup::kOrnament:
      SquareOrnament(reader, px, py);
      break;
    case markup::kOrnament2: {
      // A diamond open in its middle.
      const int t = py + line.metrics.baseline, c = px + 2;
      // Tall screens leave rows 3 and 4 empty, short ones row 2.
      if (tall)
        Diamond(g, c, t, {0, 1, 2, 5, 6, 7}, {0, 1, 2, 2, 1, 0});
      else
        Diamond(g, c, t, {0, 1, 3, 4}, {0, 1, 1, 0});
      break;
    }
    default: {
      const int t = py + reader.screen.lineHeight - 7;
      // A block 7 pixels wide: seven rows on tall screens, four on short ones.
      for (int r = tall ? 1 : 0; r <= (tall ? 7 : 3); ++r)
        graph::Line(g, px - 1, t + r, px + 5, t + r);
      break;
    }
  }
  saved.Restore();
  // The byte no longer reads as an ornament code after this. Nothing here moves the pen past the
  // ornament.
  line.Set(line.position, ' ');
}

void DrawBoxChar(Reader& reader, int x, int y, int c) {
  graph::Graph& g = reader.machine.graph;
  // Upright strokes run at m and level ones at half height, so neighbouring pieces meet. r is the
  // first column of the next cell, 8 pixels on, which closes the gap between two characters.
  const int m = x + 3, r = x + 8, lh = reader.screen.lineHeight, hh = lh / 2;
  const auto across = [&](int from, int to, int row) { graph::Line(g, from, row, to, row); };
  const auto down = [&](int from, int to) { graph::Line(g, m, from, m, to); };
  switch (c) {
    case 178: {
      // A copy of the settings, put back after the dotted rows so that later lines are drawn as
      // before.
      const graph::LineSettings line = g.line;
      graph::SetLineStyle(g, graph::DottedLn, 0, graph::NormWidth);
      for (int row = y; row <= y + lh; ++row) across(x, r, row);
      graph::SetLineStyle(g, line.style, line.pattern, line.thickness);
      break;
    }
    case 179:
      down(y, y + lh);
      break;
    case 180:
      down(y, y + lh);
      across(x, m, y + hh);
      break;
    case 190:
      for (int row = y; row <= y + lh; ++row) across(x, r, row);
      break;
    case 191:
      // Left to the stem, then down from the middle: the upper right corner of a box. The other
      // corners and junctions combine the same two strokes.
      across(x, m, y + hh);
      down(y + hh, y + lh);
      break;
    case 194:
      across(x, r, y + hh);
      down(y + hh, y + lh);
      break;
    case 192:
      across(m, r, y + hh);
      down(y, y + hh);
      break;
    case 193:
      across(x, r, y + hh);
      down(y, y + hh);
      break;
    case 195:
      down(y, y + lh);
      across(m, r, y + hh);
      break;
    case 196:
      across(x, r, y + hh);
      break;
    case 197:
      down(y, y + lh);
      across(x, r, y + hh);
      break;
    case 217:
      across(x, m, y + hh);
      down(y, y + hh);
      break;
    case 218:
      across(m, r, y + hh);
      down(y + hh, y + lh);
      break;
    case 220:
      // Eight rows whatever the line height: at a height of 16 they fill y + 8 to y + 15.
      for (int i = 0; i <= 7; ++i) across(x, r, y + hh + i);
      break;
    case 223:
      for (int i = 0; i <= 7; ++i) across(x, r, y + i);
      break;
    // An unknown character draws nothing but still takes up its cell.
    default:
      break;
  }
  // Moves on from the pen rather than from x and y, because the caller's y includes the baseline
  // and the pen must stay on its own row.
  graph::MoveTo(g, graph::GetX(g) + 8, graph::GetY(g));
}

}  // namespace lector
