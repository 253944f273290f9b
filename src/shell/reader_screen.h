// The graphics screen the reader works on: EnterReaderScreen, for a reader that draws without
// the rest of start-up (tests, benchmarks), and the steps of start-up it runs in start-up's
// order: register the stroked fonts, detect the adapter, enter the display mode, set the start
// colours and text metrics.
#pragma once

#include "platform/graph/graph.h"

namespace lector {

struct Reader;

// The reader as start-up leaves it on its graphics screen, without a book: the fonts registered,
// the adapter detected, `mode` entered (−1: the detected mode) and kept as the display mode, the
// start colours, the ink and the default text metrics.
void EnterReaderScreen(Reader& reader, graph::Adapter adapter, int mode);

// Registers the two linked-in stroked fonts, triplex and small; false when either is refused.
bool RegisterStrokedFonts(Reader& reader);
// InitGraph with autodetection; keeps the driver found and its mode in the reader state.
void DetectGraphics(Reader& reader);
// Paper and ink by colour class and driver: 1 and 0 on two colours unless the options file gave
// a pair that fits; 7 and 0 on EGA-class adapters unless the options file gave a pair that is
// not 0 and 1; always 7 and 8 on VGA and IBM8514. The pointer style falls back to 0 unless the
// options file was read. Then the ink as the drawing colour and the default text metrics (the
// line height).
void SetStartColoursAndMetrics(Reader& reader);

}  // namespace lector
