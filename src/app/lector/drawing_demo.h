// A small demonstration of the stand-in PC's graphics: shapes, fill patterns, the palette,
// bitmap and stroked text, and an exclusive-or sprite moving until a key is pressed.
#pragma once

#include "platform/machine.h"

namespace lector {

// Runs the demonstration; Esc (or closing the window) ends it, any other key recolours it.
int DrawingDemo(Machine& m);

}  // namespace lector
