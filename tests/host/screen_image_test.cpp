// Snapshots show the framebuffer through the palette registers and the DAC, and the text screen
// when graphics is not active.
#include <gtest/gtest.h>

#include <cstring>

#include "host/screen_image.h"
#include "platform/machine.h"

namespace lector::host {
namespace {

std::array<int, 3> PixelAt(const RgbImage& img, int x, int y) {
  const std::size_t o = (static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) +
                         static_cast<std::size_t>(x)) *
                        3;
  return {img.rgb[o], img.rgb[o + 1], img.rgb[o + 2]};
}

void Enter(Machine& m, graph::Adapter adapter) {
  m.graph.adapter = adapter;
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(m.graph, driver, mode, "");
}

TEST(ScreenImageTest, PaletteRegisterAndDacChangesShowInTheSnapshot) {
  Machine m;
  Enter(m, graph::Adapter::vga);
  graph::PutPixel(m.graph, 0, 0, 3);
  EXPECT_EQ(PixelAt(ScreenImage(m), 0, 0), (std::array<int, 3>{0, 170, 170}));
  graph::SetRGBPalette(m.graph, 3, 63, 0, 0);  // register 3 selects DAC 3 by default
  EXPECT_EQ(PixelAt(ScreenImage(m), 0, 0), (std::array<int, 3>{255, 0, 0}));
  graph::SetPalette(m.graph, 3, 57);  // now DAC 57, the EGA default light blue
  EXPECT_EQ(PixelAt(ScreenImage(m), 0, 0), (std::array<int, 3>{85, 85, 255}));

  Machine ega;
  Enter(ega, graph::Adapter::ega);
  graph::PutPixel(ega.graph, 1, 1, 2);
  graph::SetRGBPalette(ega.graph, 2, 63, 63, 63);  // no DAC on the EGA
  EXPECT_EQ(PixelAt(ScreenImage(ega), 1, 1), (std::array<int, 3>{0, 170, 0}));
  graph::SetPalette(ega.graph, 2, 0x24);  // rgbRGB: r and R = full red
  EXPECT_EQ(PixelAt(ScreenImage(ega), 1, 1), (std::array<int, 3>{255, 0, 0}));
}

TEST(ScreenImageTest, TwoColourModesShowBlackAndWhite) {
  Machine m;
  Enter(m, graph::Adapter::hercules);
  graph::PutPixel(m.graph, 719, 347, 1);
  const RgbImage img = ScreenImage(m);
  EXPECT_EQ(img.width, 720);
  EXPECT_EQ(img.height, 348);
  EXPECT_EQ(PixelAt(img, 719, 347), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(PixelAt(img, 0, 0), (std::array<int, 3>{0, 0, 0}));
}

TEST(ScreenImageTest, TheTextScreenShowsItsCellsInTheirColours) {
  Machine m;
  m.console.memory[0] = 0xDB;  // a full block
  m.console.memory[1] = 0x1E;  // yellow on blue
  m.console.memory[2] = 'x';
  m.console.memory[3] = 0x1E;
  const RgbImage img = ScreenImage(m);
  EXPECT_EQ(img.width, 640);
  EXPECT_EQ(img.height, 400);
  EXPECT_EQ(PixelAt(img, 4, 8), (std::array<int, 3>{255, 255, 85}));
  EXPECT_EQ(PixelAt(img, 8, 0), (std::array<int, 3>{0, 0, 170}));  // background above the x
  EXPECT_EQ(console::TextScreenLine(m.console, 0), "\xDBx");
}

// The window's and the web canvas's 32-bit pixels are the snapshot's colours, row by row at the
// texture's pitch.
TEST(ScreenImageTest, TheHostsPixelsShowWhatTheSnapshotShows) {
  Machine graphics;
  Enter(graphics, graph::Adapter::vga);
  graph::SetRGBPalette(graphics.graph, 3, 63, 10, 0);
  for (int i = 0; i < 16; ++i) graph::PutPixel(graphics.graph, 600 + i, 470 + i % 5, i);
  Machine text;
  console::Write(text, "\xDB lector");
  for (const PixelLayout layout : {PixelLayout::xrgb, PixelLayout::rgba}) {
    for (const Machine* m : {&graphics, &text}) {
      const RgbImage image = ScreenImage(*m);
      const ImageSize size = ScreenSize(*m);
      ASSERT_EQ(size.width, image.width);
      ASSERT_EQ(size.height, image.height);
      const int pitch = size.width * 4 + 12;  // rows padded, as a texture's may be
      std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch * size.height), 0xEE);
      WriteScreenPixels(*m, pixels.data(), pitch, layout);
      for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
          const std::uint8_t* b = &pixels[static_cast<std::size_t>(y * pitch + 4 * x)];
          std::uint32_t p = 0;
          std::memcpy(&p, b, 4);
          const std::array<int, 3> rgb =
              layout == PixelLayout::rgba
                  ? std::array<int, 3>{b[0], b[1], b[2]}
                  : std::array<int, 3>{static_cast<int>(p >> 16), static_cast<int>(p >> 8 & 0xFF),
                                       static_cast<int>(p & 0xFF)};
          ASSERT_EQ(rgb, PixelAt(image, x, y)) << "at " << x << ", " << y;
          if (layout == PixelLayout::rgba) {
            ASSERT_EQ(b[3], 0xFF);
          }
        }
      EXPECT_EQ(pixels[static_cast<std::size_t>(pitch - 1)], 0xEE);  // the padding stays
    }
  }
}

}  // namespace
}  // namespace lector::host
