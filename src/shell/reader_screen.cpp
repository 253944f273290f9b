// The start-up steps that put the reader on its graphics screen, and EnterReaderScreen.
#include "shell/reader_screen.h"

#include <cstdint>

#include "pictures/screen_mode.h"
#include "reader/reader.h"
#include "render/text_styles.h"

namespace lector {

// Brings the reader to a graphics screen ready for drawing. EnterReaderScreen runs the steps in
// order: fonts, detection, display mode, then colours and text metrics. The colours come after
// detection because they depend on the driver it stores in the reader state.
bool RegisterStrokedFonts(Reader& reader) {
  graph::Graph& g = reader.machine.graph;
  return graph::RegisterBGIfont(g, graph::TriplexFont) >= 0 &&
         graph::RegisterBGIfont(g, graph::SmallFont) >= 0;
}

void DetectGraphics(Reader& reader) {
  ReaderState& s = reader.state;
  // Detect lets InitGraph pick the driver; it writes the driver and mode it chose back into these
  // two variables.
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(reader.machine.graph, driver, mode, "");
  s.graphDriver = static_cast<std::int16_t>(driver);
  s.detectedMode = static_cast<std::int16_t>(mode);
}

void SetStartColoursAndMetrics(Reader& reader) {
  ColourScheme& c = reader.colours;
  const ReaderState& s = reader.state;
  const bool vga = s.graphDriver == graph::VGA || s.graphDriver == graph::IBM8514;
  if (TwoColours(c) && (!s.optionsLoaded || c.paperColour > 1 || c.inkColour > 1)) {
    c.paperColour = 1;
    c.inkColour = 0;
  }
  // A sum of 1 means the pair 0 and 1, in either order, which gives way to 7 and 0 here.
  if (!TwoColours(c) && !vga && (!s.optionsLoaded || c.paperColour + c.inkColour == 1)) {
    c.paperColour = 7;
    c.inkColour = 0;
  }
  if (vga) {
    c.paperColour = 7;
    c.inkColour = 8;
  }
  if (!s.optionsLoaded) c.pointerStyle = 0;
  graph::SetColor(reader.machine.graph, c.inkColour);
  SetDefaultTextMetrics(reader);
}

void EnterReaderScreen(Reader& reader, graph::Adapter adapter, int mode) {
  ReaderState& s = reader.state;
  reader.machine.graph.adapter = adapter;
  RegisterStrokedFonts(reader);
  DetectGraphics(reader);
  // Any negative mode takes the detected one, while 0 counts as a mode of its own.
  s.displayMode = mode < 0 ? s.detectedMode : static_cast<std::int16_t>(mode);
  SetScreenMode(reader, s.displayMode);
  SetStartColoursAndMetrics(reader);
}

}  // namespace lector
