// What the screen of the stand-in PC shows, as an RGB image at its native size: the graphics
// framebuffer through the current palette, or the text screen when graphics is not active. A
// window takes the same picture as 32-bit pixels, written straight into its texture.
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

struct ImageSize {
  int width = 0, height = 0;
};
// The size of ScreenImage(m).
ImageSize ScreenSize(const Machine& m);
// How a host's pixels hold their colour: as the 32-bit word 0x00RRGGBB (SDL's RGB888), or as the
// bytes R, G, B and an opaque alpha (a web canvas's image data).
enum class PixelLayout { xrgb, rgba };

// ScreenImage(m) as 32-bit pixels, each row `pitch` bytes after the last.
void WriteScreenPixels(const Machine& m, std::uint8_t* out, int pitch,
                       PixelLayout layout = PixelLayout::xrgb);

}  // namespace lector::host
