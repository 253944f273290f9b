// Stroked text fitted to a space: FitTextInBox stretches a text to fill a box, FitEnlargedLine
// narrows a line of the enlarged view until it fits.
#include "reader/reader.h"
#include "render/text_styles.h"

namespace lector {
namespace {

// The offsets at which each weight repeats the text to thicken its strokes.
struct Repeat {
  int fromX, toX, fromY, toY;
  bool draws;
};

Repeat RepeatOfWeight(int weight) {
  switch (weight) {
    case 0:
      return {0, 0, 0, 0, true};
    case 1:
      return {-1, 0, 0, 0, true};
    case 2:
      return {-1, 1, 0, 0, true};
    case 3:
      return {-2, 2, 0, 0, true};
    case 4:
      return {-1, 1, -1, 1, true};
    default:
      return {0, 0, 0, 0, false};
  }
}

// The size factors counted up by FitTextInBox, in hundredths.
constexpr int kFirstFactor = 50;
constexpr int kLastFactor = 1300;

}  // namespace

void FitTextInBox(Reader& reader, std::string_view text, int weight, int font, int x1, int x2,
                  int y1, int y2) {
  graph::Graph& g = reader.machine.graph;
  const int remembered = reader.text.currentTextStyle;
  SelectTextStyle(reader, font);
  if (weight <= 100) {
    int mx = kFirstFactor;
    graph::SetUserCharSize(g, mx, 100, 100, 100);
    while (graph::TextWidth(g, text) < x2 - x1 && mx < kLastFactor)
      graph::SetUserCharSize(g, ++mx, 100, 100, 100);
    int my = kFirstFactor;
    graph::SetUserCharSize(g, mx, 100, my, 100);
    while (graph::TextHeight(g, "T") < y2 - y1 && my < kLastFactor)
      graph::SetUserCharSize(g, mx, 100, ++my, 100);
  } else {
    graph::SetUserCharSize(g, reader.text.anchorX, 100, reader.text.anchorY, 100);
  }
  const Repeat repeat = RepeatOfWeight(weight);
  if (repeat.draws)
    for (int dy = repeat.fromY; dy <= repeat.toY; ++dy)
      for (int dx = repeat.fromX; dx <= repeat.toX; ++dx)
        graph::OutTextXY(g, x1 + dx, y1 + dy, text);
  RestoreDefaultUserSize(reader);
  SelectTextStyle(reader, remembered);
}

TextStyleMetrics FitEnlargedLine(Reader& reader, std::string_view text, int width) {
  graph::Graph& g = reader.machine.graph;
  const int vertical = ShortScreen(reader.screen) ? 50 : 100;
  int h = 100;
  graph::SetUserCharSize(g, h, 100, vertical, 100);
  SelectTextStyle(reader, 1);
  const int target = graph::TextWidth(g, "a") * width;
  // The narrowest size is 1/100: below it the font has no size, and a line that does not fit
  // even then is drawn at that size.
  while (width > 0 && MarkupTextWidth(reader, text) > target && h > 1)
    graph::SetUserCharSize(g, --h, 100, vertical, 100);
  return {17, 0, 30};
}

}  // namespace lector
