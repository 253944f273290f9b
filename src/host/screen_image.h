// What the screen of the stand-in PC shows, as an RGB image at its native size: the graphics
// framebuffer through the current palette, or the text screen when graphics is not active.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/machine.h"

namespace lector::host {

struct RgbImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // width × height × 3
};

RgbImage ScreenImage(const Machine& m);

}  // namespace lector::host
