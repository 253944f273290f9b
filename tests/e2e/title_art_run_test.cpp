// The title screen seen from the user's side on the demo book: the title pictures where they
// belong, on colour screens the beam turning in its corner and on two-colour screens a still
// title, and a key that leaves the screen for the first page.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "run_lector.h"
#include "snapshot_image.h"

namespace lector::e2e {
namespace {

using Rgb = std::array<std::uint8_t, 3>;

// The smallest rectangle of pixels above the bottom strip (where the pointer sits) that do
// not show the colour of the top-left corner, the screen's fill.
Box ArtBox(const Image& image) {
  Box b;
  const Rgb fill = image.At(0, 0);
  for (int y = 0; y < image.height - 16; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.At(x, y) != fill) {
        b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y);
        b.x2 = std::max(b.x2, x), b.y2 = std::max(b.y2, y);
      }
  return b;
}

TEST(TitleArtRunTest, TheTitlePicturesShowAndAKeyLeavesTheScreen) {
  const struct {
    const char* adapter;
    Rgb fill;
    Box art;        // pictures 1 and 2 and the animation, or picture 5 alone
    bool animated;  // then the frames change within (436, 247)–(499, 300)
  } screens[] = {
      // Picture 1 at (|319 − 99 − 1|, 20), 200 × 84; the frames of 64 × 54 at (436, 247).
      {"vga", {0xAA, 0x00, 0xAA}, {219, 20, 499, 300}, true},
      // Picture 5, 400 × 120 halved to 60 rows, centred; its sea reaches both sides and the
      // bottom, its top rows are blank.
      {"cga", {0xFF, 0xFF, 0xFF}, {120, 70, 519, 129}, false},
  };
  for (const auto& s : screens) {
    SCOPED_TRACE(s.adapter);
    const auto dir = DemoBookDir(std::string("title_art_") + s.adapter);
    const RunResult r =
        RunLector(dir, std::string("--script script.txt --adapter ") + s.adapter,
                  Paced("wait 2000\nsnap first.png\nwait 300\nsnap later.png\nstate title.json\n"
                        "key Enter\nstate page.json\nkey Esc\nkey Esc\n"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Has(ReadFile(dir / "title.json"), Field("currentPage", -500)));
    EXPECT_FALSE(Has(ReadFile(dir / "page.json"), Field("currentPage", -500)));
    const Image first = ReadPng(dir / "first.png"), later = ReadPng(dir / "later.png");
    ASSERT_FALSE(first.rgb.empty());
    EXPECT_EQ(first.At(0, 0), s.fill);
    const Box art = ArtBox(first);
    EXPECT_EQ(art.x1, s.art.x1);
    EXPECT_GE(art.y1, s.art.y1);
    EXPECT_LT(art.y1, s.art.y1 + 20);
    EXPECT_EQ(art.x2, s.art.x2);
    EXPECT_EQ(art.y2, s.art.y2);
    const Box moved = Difference(first, later);
    if (s.animated) {
      ASSERT_FALSE(moved.Empty());
      EXPECT_GE(moved.x1, 436);
      EXPECT_GE(moved.y1, 247);
      EXPECT_LE(moved.x2, 499);
      EXPECT_LE(moved.y2, 300);
    } else {
      EXPECT_TRUE(moved.Empty());
    }
  }
}

}  // namespace
}  // namespace lector::e2e
