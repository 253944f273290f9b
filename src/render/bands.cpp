// DrawBand: the filled or outlined band behind a stretch of text, codes 0xE0, 0xE2, 0xE4, 0xE8.
#include "book/markup_codes.h"
#include "reader/reader.h"
#include "render/decorations.h"
#include "render/line_state.h"
#include "render/saved_drawing.h"

namespace lector {

void DrawBand(Reader& reader, LineState& line) {
  const std::uint8_t code = line.At(line.position);
  const std::size_t digit = line.position + 1;
  if (digit >= line.text.size()) return;
  graph::Graph& g = reader.machine.graph;
  const SavedDrawing saved(g);
  line.position = digit;
  const int c = HexDigitValue(line.At(digit));
  line.Set(digit, 0);
  // The band's text runs to the next 0xE1, or to the end of the line.
  const std::size_t start = digit + 1;
  const std::size_t stop = line.text.find(static_cast<char>(markup::kBandEnd), start);
  const std::string_view text = std::string_view(line.text).substr(
      std::min(start, line.text.size()),
      stop == std::string::npos ? std::string::npos : stop - start);
  const int w = MarkupTextWidth(reader, text);
  const int h = line.metrics.height, b = line.metrics.baseline;
  const int px = graph::GetX(g), py = graph::GetY(g);
  int x1 = px, y1 = py + b - h / 4, x2 = px + w, y2 = py + b + h + h / 4;
  if (line.style == 2) {
    // The small font sits lower in its line than a quarter of its height above and below its
    // text box would hold: the band spans the line's rows instead, with a row to spare on each
    // side where the line pitch leaves room.
    const LineRows rows = SmallFontLineRows(reader, py, b);
    const int spare = ShortScreen(reader.screen) ? 0 : 1;
    y1 = rows.top - spare;
    y2 = rows.bottom + spare;
  }
  line.inkRun = graph::StartInkRun(g);
  graph::NoteMeasuredBox(g, line.inkRun, {x1, y1, x2, y2});
  const bool twoColours = TwoColours(reader.colours);
  if (!twoColours && code != markup::kBandLine && !EnlargedTwoColumns(reader)) {
    graph::SetFillStyle(g, graph::SolidFill, c);
    graph::Bar(g, x1, y1, x2, y2);
  } else if (twoColours && code == markup::kBandFill) {
    graph::SetFillStyle(g, graph::SolidFill, reader.colours.paperColour);
    graph::Bar(g, x1, y1, x2, y2);
  }
  if ((code == markup::kBandLine || code == markup::kBandBoth) && !reader.render.focusMode)
    graph::Rectangle(g, x1, y1, x2, y2);
  saved.Restore();
}

}  // namespace lector
