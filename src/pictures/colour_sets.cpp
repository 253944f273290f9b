// SelectColourSet and ApplyColourSet.
#include "pictures/colour_sets.h"

#include "reader/reader.h"

namespace lector {

// Choosing a set only records its number; the screen keeps its colours until ApplyColourSet writes
// the chosen levels to the palette. Select first, then apply, and apply again after changing the
// current set's levels.
void SelectColourSet(Reader& reader, std::uint16_t scheme) {
  reader.pageScreen.colourSet = scheme < reader.colourSets.red.size() ? scheme : 0;
}

void ApplyColourSet(Reader& reader) {
  const VgaColourSets& sets = reader.colourSets;
  const std::size_t set = reader.pageScreen.colourSet % sets.red.size();
  for (std::size_t slot = 0; slot < kColourSetRegisters.size(); ++slot)
    graph::SetRGBPalette(reader.machine.graph, kColourSetRegisters[slot], sets.red[set][slot],
                         sets.green[set][slot], sets.blue[set][slot]);
}

}  // namespace lector
