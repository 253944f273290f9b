// Drawing a line of text: stroked triplex at size 4 and the 8×8 bitmap font.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/graph/graph.h"

namespace lector::graph {
namespace {

Graph Screen() {
  Graph g;
  int driver = Detect, mode = 0;
  InitGraph(g, driver, mode, "");
  RegisterBGIfont(g, TriplexFont);
  return g;
}

void StrokedLine(benchmark::State& state) {
  Graph g = Screen();
  SetTextStyle(g, TriplexFont, HorizDir, 4);
  // The escapes are code page 437 bytes, such as 0xA4 for ñ and 0xA2 for ó. A hex escape takes
  // every hex digit after it, so each is followed by another kind of character.
  const char* text =
      "El ni\xA4o mir\xA2 la p\xA0gina y pens\xA2: \xA8qu\x82 ser\xA0 esto, Se\xA4or? Adi\xA2s.";
  for (auto _ : state) {
    OutTextXY(g, 0, 100, text);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(StrokedLine);

void BitmapLine(benchmark::State& state) {
  Graph g = Screen();
  // At 8 pixels a glyph, 80 of them fill the 640-pixel width.
  const std::string text(80, 'M');
  for (auto _ : state) {
    OutTextXY(g, 0, 100, text);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BitmapLine);

}  // namespace
}  // namespace lector::graph
