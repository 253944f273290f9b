// What the reader waits for when it draws text: a full line of 80 bitmap glyphs in style 0 and
// a line of stroked text in style 1 at the default user size.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/graph/graph.h"
#include "reader/reader.h"
#include "render/text_styles.h"

namespace {

using namespace lector;

struct Screen {
  // Does by hand the part of the set-up that drawing text needs, in a fixed 640×480 mode, so the
  // screen limits become 639 and 479.
  Screen() : reader(machine) {
    int driver = graph::VGA, mode = graph::VGAHi;
    graph::InitGraph(machine.graph, driver, mode, "");
    graph::RegisterBGIfont(machine.graph, graph::TriplexFont);
    graph::RegisterBGIfont(machine.graph, graph::SmallFont);
    reader.screen.maxX = static_cast<std::int16_t>(graph::GetMaxX(machine.graph));
    reader.screen.maxY = static_cast<std::int16_t>(graph::GetMaxY(machine.graph));
    reader.colours.colourClass = 15;
    SetDefaultTextMetrics(reader);
    graph::SetColor(machine.graph, 15);
  }
  // Must stay declared before the reader, whose constructor takes it: members are built in this
  // order.
  Machine machine;
  Reader reader;
};

const std::string kLine =
    "En un lugar de la Mancha, de cuyo nombre no quiero acordarme, no ha mucho tiempo";

void BM_Style0LineOf80Glyphs(benchmark::State& state) {
  Screen s;
  for (auto _ : state) {
    int x = 0;
    for (char c : kLine) {
      // The cast keeps codes above 127 positive where char is signed. Glyphs advance 8 pixels, so
      // the 80th starts at x 632 and ends at the right edge.
      DrawGlyph(s.reader, x, 100, static_cast<std::uint8_t>(c), 0, 0);
      x += 8;
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kLine.size()));
}
BENCHMARK(BM_Style0LineOf80Glyphs);

void BM_Style1StrokedLine(benchmark::State& state) {
  Screen s;
  // Chosen once before the loop, so the timing covers the drawing and not the choice of style.
  SelectTextStyle(s.reader, 1);
  const std::string line = kLine.substr(0, 40);
  for (auto _ : state) {
    graph::OutTextXY(s.machine.graph, 0, 100, line);
    benchmark::ClobberMemory();
  }
  // Items are characters, 40 a pass here against 80 above, so the two rates compare per glyph.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
}
BENCHMARK(BM_Style1StrokedLine);

}  // namespace
