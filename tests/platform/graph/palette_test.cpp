// The palette: registers on EGA, registers and DAC on VGA, nothing on two-colour screens; and
// what each operation charges to the machine clock.
#include <array>

#include "platform/costs.h"
#include "screens.h"

namespace lector::graph {
namespace {

// Follows a colour number through the palette register to the colour shown, and checks the time
// each drawing call adds to an attached Timing. Each test starts a new Graph here; the adapter has
// to be set before InitGraph, because Detect reads it to choose the driver. Palette tests then
// write registers and compare ShownColour or the raw registers.
Graph Started(Adapter adapter) {
  Graph g;
  g.adapter = adapter;
  int driver = Detect, mode = 0;
  InitGraph(g, driver, mode, "");
  return g;
}

bool operator==(Rgb8 a, Rgb8 b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST(PaletteTest, EgaRegistersHoldRgbRGBColoursAndTheDacIsIgnored) {
  Graph g = Started(Adapter::ega);
  // 64 + 36 = 100, and 100 mod 64 is 36 again. Bit 5 adds 85 to red and bit 2 adds 170, which
  // gives 255.
  SetPalette(g, 1, 64 + 0b100100);  // bright and dark red; the value is taken mod 64
  EXPECT_TRUE(ShownColour(g, 1) == (Rgb8{255, 0, 0}));
  SetPalette(g, 2, 0b010000);  // dark green only
  EXPECT_TRUE(ShownColour(g, 2) == (Rgb8{0, 85, 0}));
  // Neither call may change what is shown: 16 is past the last colour, and 2 is a valid colour on
  // an adapter without a DAC.
  SetRGBPalette(g, 16, 63, 63, 63);
  SetRGBPalette(g, 2, 63, 63, 63);
  EXPECT_TRUE(ShownColour(g, 2) == (Rgb8{0, 85, 0}));
  SetPalette(g, 16, 1);
  EXPECT_EQ(GraphResult(g), grError);
}

TEST(PaletteTest, VgaRegistersSelectDacRegisters) {
  Graph g = Started(Adapter::vga);
  SetPalette(g, 3, 40);  // DAC 40 holds rgbRGB 101000 by default
  EXPECT_TRUE(ShownColour(g, 3) == (Rgb8{85, 0, 85}));
  // The 6-bit levels are scaled to 8 bits and rounded down: 32 * 255 / 63 = 129.
  SetRGBPalette(g, 40, 63, 32, 0);
  EXPECT_TRUE(ShownColour(g, 3) == (Rgb8{255, 129, 0}));
  SetRGBPalette(g, 3, 0, 0, 63);  // DAC 3 is not shown by colour 3 any more
  EXPECT_TRUE(ShownColour(g, 3) == (Rgb8{255, 129, 0}));
  SetRGBPalette(g, 256, 0, 0, 0);
  EXPECT_EQ(GraphResult(g), grError);
}

TEST(PaletteTest, SetAllPaletteWritesTheGivenEntriesAndAnEmptyRecordChangesNothing) {
  Graph g = Started(Adapter::vga);
  PaletteType defaults;
  GetDefaultPalette(g, defaults);
  EXPECT_EQ(defaults.size, 16);
  EXPECT_EQ(defaults.colors,
            (std::array<std::int8_t, 16>{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63}));
  PaletteType some;
  some.size = 16;
  // An entry of -1 leaves its register as it is, whereas 0 is a real value and must be written, as
  // entry 15 shows.
  some.colors.fill(-1);
  some.colors[2] = 9;
  some.colors[15] = 0;
  SetAllPalette(g, some);
  auto expected = g.paletteRegisters;
  for (std::size_t i = 0; i < 16; ++i) expected[i] = static_cast<std::uint8_t>(defaults.colors[i]);
  expected[2] = 9;
  expected[15] = 0;
  EXPECT_EQ(g.paletteRegisters, expected);
  SetAllPalette(g, PaletteType{});
  EXPECT_EQ(g.paletteRegisters, expected);
}

TEST(PaletteTest, TwoColourScreensHaveNoPalette) {
  Graph g = Started(Adapter::cga);
  const auto registers = g.paletteRegisters;
  SetPalette(g, 1, 4);
  PaletteType all;
  all.size = 16;
  SetAllPalette(g, all);
  EXPECT_EQ(g.paletteRegisters, registers);
  EXPECT_TRUE(ShownColour(g, 1) == (Rgb8{255, 255, 255}));
  EXPECT_TRUE(ShownColour(g, 0) == (Rgb8{0, 0, 0}));
}

TEST(CostTest, OperationsChargeTheirEmulatedCost) {
  Graph g = Started(Adapter::vga);
  Timing timing;
  g.timing = &timing;
  std::vector<std::uint8_t> image(ImageSize(g, 0, 0, 9, 9));
  struct Case {
    const char* name;
    void (*run)(Graph&, std::span<std::uint8_t>);
    std::int64_t cost;
  };
  // Coordinates are inclusive, so 0 to 9 is 10 pixels and the boxes hold 100. The sloping line is
  // charged for its longer axis only, 10 pixels. GetImage must stay before PutImage, which draws
  // the buffer that GetImage filled.
  const Case cases[] = {
      {"PutPixel", [](Graph& h, auto) { PutPixel(h, 1, 1, 3); }, cost::pixel},
      {"GetPixel", [](Graph& h, auto) { GetPixel(h, 1, 1); }, cost::pixel},
      {"Line", [](Graph& h, auto) { Line(h, 0, 0, 9, 4); }, 10 * cost::linePixel},
      {"Bar", [](Graph& h, auto) { Bar(h, 0, 0, 9, 9); }, 100 * cost::fillPixel},
      {"GetImage", [](Graph& h, auto s) { GetImage(h, 0, 0, 9, 9, s); }, 100 * cost::imagePixel},
      {"PutImage", [](Graph& h, auto s) { PutImage(h, 5, 5, s, XORPut); }, 100 * cost::imagePixel},
      {"SetPalette", [](Graph& h, auto) { SetPalette(h, 1, 2); }, cost::paletteWrite},
      {"SetRGBPalette", [](Graph& h, auto) { SetRGBPalette(h, 1, 2, 3, 4); }, cost::paletteWrite},
  };
  for (const Case& c : cases) {
    const std::int64_t before = timing.now;
    c.run(g, image);
    EXPECT_EQ(timing.now - before, c.cost) << c.name;
  }
  // At maximum speed drawing is free, so even a bar of 10000 pixels leaves the clock where it was.
  timing.speed = Speed::max;
  const std::int64_t before = timing.now;
  Bar(g, 0, 0, 99, 99);
  EXPECT_EQ(timing.now, before);
}

}  // namespace
}  // namespace lector::graph
