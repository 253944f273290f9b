// LoadStandardPalette, RestorePagePalette, SetPromptColour and LoadGreyPalette.
#include "pictures/palettes.h"

#include <cstddef>
#include <span>

#include "pictures/ega_register_map.h"
#include "pictures/standard_palette_table.h"
#include "reader/reader.h"

namespace lector {
namespace {

bool IsVga(const Reader& reader) {
  return reader.state.graphDriver == graph::VGA;
}
bool IsEga(const Reader& reader) {
  return reader.state.graphDriver == graph::EGA;
}

void SetGrey(graph::Graph& g, int reg, int level) {
  graph::SetRGBPalette(g, reg, level, level, level);
}

// Writes the entries, each replaced by the override of the same register when there is one.
void WriteDac(graph::Graph& g, std::span<const DacEntry> entries,
              std::span<const DacEntry> overrides) {
  // The entry is a copy, so the table keeps its own values. An override for a register that is not
  // among the entries writes nothing.
  for (DacEntry e : entries) {
    for (const DacEntry& o : overrides)
      if (o.reg == e.reg) e = o;
    graph::SetRGBPalette(g, e.reg, e.red, e.green, e.blue);
  }
}

void WriteStandardDac(Reader& reader, bool withPageEntries, std::span<const DacEntry> overrides) {
  graph::Graph& g = reader.machine.graph;
  WriteDac(g, kStandardBaseEntries, overrides);
  if (withPageEntries) WriteDac(g, kStandardPageEntries, overrides);
  WriteDac(g, kStandardBrightEntries, overrides);
}

}  // namespace

void LoadStandardPalette(Reader& reader, bool withPageEntries) {
  if (IsEga(reader)) {
    // The map gives the EGA value for each colour number; SetPromptColour uses the same numbers as
    // DAC registers on VGA.
    for (std::size_t c = 0; c < kEgaRegisterMap.size(); ++c)
      graph::SetPalette(reader.machine.graph, static_cast<int>(c), kEgaRegisterMap[c]);
  } else if (IsVga(reader)) {
    WriteStandardDac(reader, withPageEntries, {});
  }
}

void RestorePagePalette(Reader& reader, bool withPageEntries) {
  if (IsEga(reader)) {
    graph::SetAllPalette(reader.machine.graph, graph::PaletteType{});
    if (!withPageEntries) bios::SetBorderColor(reader.machine.bios, 7);
  } else if (IsVga(reader)) {
    WriteStandardDac(reader, withPageEntries, kPageRestoreEntries);
  }
}

void SetPromptColour(Reader& reader) {
  // The mask keeps the colour within 0 to 15 before it indexes the map.
  const int box = reader.colours.shadowEdgeColour & 15;
  if (IsVga(reader)) {
    // VGA changes the DAC register the colour leads to, EGA the palette register of the colour
    // itself.
    graph::SetRGBPalette(reader.machine.graph, kEgaRegisterMap[static_cast<std::size_t>(box)], 0, 0,
                         36);
  } else if (IsEga(reader)) {
    graph::SetPalette(reader.machine.graph, box, 48);
  }
}

// The screen type is not checked here; DrawGreyPicture calls this on VGA only.
void LoadGreyPalette(Reader& reader) {
  graph::Graph& g = reader.machine.graph;
  // In colour order the greys rise by 4: registers 0 to 5 take 11 to 31, 20 and 7 take 35 and 39,
  // and 56 to 61 take 43 to 63. Registers 62 and 63 stay at 63, the highest level a DAC register
  // holds.
  for (int i = 0; i <= 5; ++i) {
    SetGrey(g, i, 11 + 4 * i);
    SetGrey(g, 56 + i, 43 + 4 * i);
  }
  SetGrey(g, 20, 35);
  SetGrey(g, 7, 39);
  SetGrey(g, 62, 63);
  SetGrey(g, 63, 63);
}

}  // namespace lector
