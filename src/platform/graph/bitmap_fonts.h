// The bitmap fonts of code page 437 that the library owns: 8×8 cells for font 0 of the graphics
// modes and 8×16 cells for the text screen. Rows run from top to bottom; bit 7 of a row byte is
// the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>

namespace lector::graph {

using Glyph8x8 = std::array<std::uint8_t, 8>;
using Glyph8x16 = std::array<std::uint8_t, 16>;

const std::array<Glyph8x8, 256>& Font8x8();
const std::array<Glyph8x16, 256>& Font8x16();

}  // namespace lector::graph
