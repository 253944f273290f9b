// SetScreenMode: the mode switch and the metrics every layout reads.
#include "pictures/screen_mode.h"

#include <cstdint>

#include "reader/reader.h"

namespace lector {

void SetScreenMode(Reader& reader, int mode) {
  graph::Graph& g = reader.machine.graph;
  graph::SetGraphMode(g, mode);
  ScreenMetrics& s = reader.screen;
  s.maxX = static_cast<std::int16_t>(graph::GetMaxX(g));
  s.maxY = static_cast<std::int16_t>(graph::GetMaxY(g));
  s.centreX = static_cast<std::int16_t>(s.maxX / 2);
  s.centreY = static_cast<std::int16_t>(s.maxY / 2);
  s.barHeight = static_cast<std::int16_t>(!ShortScreen(s) ? 16 : 9);
  // Layouts are designed for 350 lines and scaled by this.
  s.yScale = s.maxY / 349.0;
  reader.colours.colourClass = static_cast<std::int16_t>(graph::GetMaxColor(g));
}

}  // namespace lector
