// The demo's picture page seen from the user's side: lector headless on the demo book goes to
// page 29, where code 0x93 puts the lighthouse; the snapshot must show the picture's own pixels
// in its framed rectangle (on CGA its colour bit 2 at half height).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "platform/graph/graph.h"
#include "run_lector.h"
#include "snapshot_image.h"

namespace lector::e2e {
namespace {

using Rgb = std::array<std::uint8_t, 3>;

// The colour number of a pixel of the picture's PNG, written in the standard colours.
int ColourNumber(const Rgb& rgb) {
  graph::Graph g;
  g.adapter = graph::Adapter::ega;
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(g, driver, mode, "");
  for (int c = 0; c < 16; ++c) {
    const graph::Rgb8 shown = graph::ShownColour(g, c);
    if (Rgb{shown.r, shown.g, shown.b} == rgb) return c;
  }
  return -1;
}

TEST(PictureRunTest, Page29ShowsTheLighthouseOnVgaEgaAndCga) {
  const Image picture = ReadPng(std::string(LECTOR_DEMO_SOURCE) + "/pictures/faro.png");
  ASSERT_EQ(picture.width, 200);
  ASSERT_EQ(picture.height, 84);
  const struct {
    const char* adapter;
    int x, y;  // centreX − 100, centreY + round(60 · yScale)
    bool twoColours;
  } screens[] = {{"vga", 219, 234, false}, {"ega", 219, 234, false}, {"cga", 219, 133, true}};
  for (const auto& s : screens) {
    SCOPED_TRACE(s.adapter);
    const auto dir = DemoBookDir(std::string("picture_") + s.adapter);
    const RunResult r =
        RunLector(dir, std::string("--script script.txt --speed max --adapter ") + s.adapter,
                  Paced("key Enter\nkey Enter\nkey P\nkey 2\nkey 9\nkey Enter\n"
                        "snap page.png\nstate page.json\nkey Esc\nkey Esc\n"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Has(ReadFile(dir / "page.json"), Field("currentPage", 29)));
    const Image page = ReadPng(dir / "page.png");
    ASSERT_FALSE(page.rgb.empty());
    // The page's colour set may change what a colour number looks like (and give two numbers
    // one look), so on colour screens each colour of the picture must show as one colour.
    std::map<Rgb, Rgb> shownAs;
    const int rows = s.twoColours ? picture.height / 2 : picture.height;
    int wrong = 0;
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < picture.width; ++x) {
        const Rgb on = page.At(s.x + x, s.y + y);
        if (s.twoColours) {
          // Halved: rows 1, 3, 5, … remain; the reveal plots colour bit 2 in white on black.
          const int c = ColourNumber(picture.At(x, 2 * y + 1));
          wrong += on != ((c & 4) != 0 ? Rgb{0xFF, 0xFF, 0xFF} : Rgb{});
        } else {
          wrong += shownAs.try_emplace(picture.At(x, y), on).first->second != on;
        }
      }
    EXPECT_EQ(wrong, 0);
    // The rings: black at 9 pixels out, white at 8 and 7.
    EXPECT_EQ(page.At(s.x - 8, s.y + 10), Rgb{});
    EXPECT_EQ(page.At(s.x - 7, s.y + 10), (Rgb{0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(page.At(s.x - 6, s.y + 10), (Rgb{0xFF, 0xFF, 0xFF}));
  }
}

}  // namespace
}  // namespace lector::e2e
