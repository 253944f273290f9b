// The palette: SetPalette writes a palette register (16-colour modes only), SetRGBPalette a DAC
// register (VGA only), SetAllPalette several registers at once, GetDefaultPalette gives the
// registers a mode switch loads.
#include "platform/costs.h"
#include "platform/graph/default_palette.h"
#include "platform/graph/graph.h"
#include "platform/graph/raster.h"

namespace lector::graph {
namespace {

bool HasPalette(const Graph& g) {
  return g.info.maxColor == 15;
}

void WriteRegister(Graph& g, int colourNum, int value) {
  g.paletteRegisters[static_cast<std::size_t>(colourNum)] = static_cast<std::uint8_t>(value & 63);
  ++g.changes;
  Charged(g, cost::paletteWrite);
}

}  // namespace

void SetPalette(Graph& g, int colourNum, int value) {
  if (!HasPalette(g)) return;
  if (colourNum < 0 || colourNum > 15) {
    g.graphResult = grError;
    return;
  }
  WriteRegister(g, colourNum, value);
}

// An empty record sends the held registers to the adapter again, which changes nothing shown.
void SetAllPalette(Graph& g, const PaletteType& palette) {
  if (!HasPalette(g)) return;
  if (palette.size == 0) {
    Charged(g, static_cast<std::int64_t>(g.paletteRegisters.size()) * cost::paletteWrite);
    return;
  }
  for (std::size_t i = 0; i < palette.size && i < palette.colors.size(); ++i)
    if (palette.colors[i] != -1) WriteRegister(g, static_cast<int>(i), palette.colors[i]);
}

void SetRGBPalette(Graph& g, int colourNum, int red, int green, int blue) {
  if (g.info.driver != VGA) return;
  if (colourNum < 0 || colourNum > 255) {
    g.graphResult = grError;
    return;
  }
  g.dac[static_cast<std::size_t>(colourNum)] = {static_cast<std::uint8_t>(red & 63),
                                                static_cast<std::uint8_t>(green & 63),
                                                static_cast<std::uint8_t>(blue & 63)};
  ++g.changes;
  Charged(g, cost::paletteWrite);
}

void GetDefaultPalette(const Graph&, PaletteType& palette) {
  palette.size = static_cast<std::uint8_t>(kDefaultRegisters.size());
  for (std::size_t i = 0; i < kDefaultRegisters.size(); ++i)
    palette.colors[i] = static_cast<std::int8_t>(kDefaultRegisters[i]);
}

}  // namespace lector::graph
