// Rendering of the graphics framebuffer and of the text screen (8×16 cells, the sixteen text
// colours, blinking off) into RGB.
#include "host/screen_image.h"

#include <cstring>

#include "platform/graph/bitmap_fonts.h"

namespace lector::host {
namespace {

// Turns whichever screen is active into RGB, as an image of its own or straight into a caller's
// buffer. Graphics pixels are colour numbers looked up among sixteen shown colours, gathered once
// per picture; text cells are a character and an attribute, drawn with the 8×16 font. The three
// public functions choose by m.graph.active, so a buffer sized by ScreenSize fits
// WriteScreenPixels only while the screen keeps its mode.
constexpr std::uint8_t kTextColours[16][3] = {
    {0, 0, 0},     {0, 0, 170},     {0, 170, 0},    {0, 170, 170},   {170, 0, 0},   {170, 0, 170},
    {170, 85, 0},  {170, 170, 170}, {85, 85, 85},   {85, 85, 255},   {85, 255, 85}, {85, 255, 255},
    {255, 85, 85}, {255, 85, 255},  {255, 255, 85}, {255, 255, 255},
};

RgbImage GraphicsImage(const graph::Graph& g) {
  RgbImage img{g.info.width, g.info.height, {}};
  graph::Rgb8 shown[16];
  for (int c = 0; c < 16; ++c) shown[c] = graph::ShownColour(g, c);
  img.rgb.resize(g.pixels.size() * 3);
  std::size_t o = 0;
  for (std::uint8_t p : g.pixels) {
    // The mask keeps the index inside the table for any byte.
    const graph::Rgb8 c = shown[p & 15];
    img.rgb[o++] = c.r;
    img.rgb[o++] = c.g;
    img.rgb[o++] = c.b;
  }
  return img;
}

// Foreground and background colour numbers of an attribute; monochrome mode 7 shows only
// normal, bright, underline-less and inverse cells.
void CellColours(const console::Console& c, std::uint8_t attr, int& fg, int& bg) {
  fg = attr & 15;
  // Bit 7, the blink bit, is dropped: attribute 0x9E gives foreground 14 on background 1.
  bg = (attr >> 4) & 7;
  if (c.mode != 7) return;
  // The mask ignores blink and brightness, so 0x70, 0x78 and 0xF0 are all inverse. Otherwise 0x07
  // gives 7 on 0, 0x0F gives 15 on 0, and 0x08 gives 0 on 0, which is invisible.
  const bool inverse = (attr & 0x77) == 0x70;
  fg = inverse ? 0 : ((attr & 7) ? ((attr & 8) ? 15 : 7) : 0);
  bg = inverse ? 7 : 0;
}

ImageSize TextSize(const console::Console& c) {
  // A column count other than 40 is drawn as 80, so the width is 320 or 640.
  return {(c.columns == 40 ? 40 : 80) * 8, console::kRows * 16};
}

RgbImage TextImage(const console::Console& c) {
  const int columns = TextSize(c).width / 8;
  RgbImage img{TextSize(c).width, TextSize(c).height, {}};
  img.rgb.resize(static_cast<std::size_t>(img.width * img.height) * 3);
  const auto& font = graph::Font8x16();
  for (int row = 0; row < console::kRows; ++row) {
    for (int col = 0; col < columns; ++col) {
      // A cell takes two bytes, character then attribute: with 80 columns, row 1, column 2 starts
      // at byte 164.
      const std::size_t cell = static_cast<std::size_t>(row * columns + col) * 2;
      const auto& glyph = font[c.memory[cell]];
      int fg = 0, bg = 0;
      CellColours(c, c.memory[cell + 1], fg, bg);
      for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
          // Bit 7 of a glyph row is its leftmost pixel.
          const bool on = (glyph[static_cast<std::size_t>(y)] >> (7 - x)) & 1;
          const auto* rgb = kTextColours[on ? fg : bg];
          const std::size_t o =
              (static_cast<std::size_t>(row * 16 + y) * static_cast<std::size_t>(img.width) +
               static_cast<std::size_t>(col * 8 + x)) *
              3;
          img.rgb[o] = rgb[0];
          img.rgb[o + 1] = rgb[1];
          img.rgb[o + 2] = rgb[2];
        }
      }
    }
  }
  return img;
}

}  // namespace

RgbImage ScreenImage(const Machine& m) {
  return m.graph.active ? GraphicsImage(m.graph) : TextImage(m.console);
}

ImageSize ScreenSize(const Machine& m) {
  return m.graph.active ? ImageSize{m.graph.info.width, m.graph.info.height} : TextSize(m.console);
}

void WriteScreenPixels(const Machine& m, std::uint8_t* out, int pitch, PixelLayout layout) {
  const auto pixel = [layout](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // This layout is a number, so its byte order in memory follows the processor. The other is
    // fixed in memory as r, g, b, 0xff, which the copy below preserves on any processor.
    if (layout == PixelLayout::xrgb) return std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b;
    const std::uint8_t bytes[4] = {r, g, b, 0xff};
    std::uint32_t p = 0;
    std::memcpy(&p, bytes, 4);
    return p;
  };
  const auto rowAt = [&](int y) {
    // The pitch counts bytes and may exceed four times the width; bytes past a row's pixels are
    // left untouched.
    return out + static_cast<std::ptrdiff_t>(y) * static_cast<std::ptrdiff_t>(pitch);
  };
  if (!m.graph.active) {
    const RgbImage text = TextImage(m.console);
    for (int y = 0; y < text.height; ++y)
      for (int x = 0; x < text.width; ++x) {
        const std::uint8_t* rgb =
            &text.rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(text.width) +
                       static_cast<std::size_t>(x)) *
                      3];
        const std::uint32_t p = pixel(rgb[0], rgb[1], rgb[2]);
        // Copied bytewise because out need not be aligned for 32-bit writes.
        std::memcpy(rowAt(y) + 4 * x, &p, 4);
      }
    return;
  }
  const graph::Graph& g = m.graph;
  std::uint32_t shown[16];
  for (int c = 0; c < 16; ++c) {
    const graph::Rgb8 rgb = graph::ShownColour(g, c);
    shown[c] = pixel(rgb.r, rgb.g, rgb.b);
  }
  // Runs on from row to row without a reset, since the framebuffer has no gap between rows; only
  // the output follows the pitch.
  const std::uint8_t* from = g.pixels.data();
  for (int y = 0; y < g.info.height; ++y) {
    std::uint8_t* row = rowAt(y);
    for (int x = 0; x < g.info.width; ++x, ++from) std::memcpy(row + 4 * x, &shown[*from & 15], 4);
  }
}

}  // namespace lector::host
