// Entering the configured graphics mode and the screen facts that follow from it.
#pragma once

namespace lector {

struct Reader;

// SetGraphMode(mode), then the ScreenMetrics (maxX, maxY, centre, barHeight, yScale) and the
// colour class of the new mode.
void SetScreenMode(Reader& reader, int mode);

}  // namespace lector
