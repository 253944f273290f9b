// The demo's picture-box page seen from the user's side: lector headless on the demo book goes
// to page 50, the first appendix, where code 0x92 puts the lighthouse in the left half with its
// caption under it and the placeholder box of a picture of another disk in the right half.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "run_lector.h"
#include "snapshot_image.h"

namespace lector::e2e {
namespace {

using Rgb = std::array<std::uint8_t, 3>;

TEST(PictureBoxRunTest, TheAppendixShowsTheLighthouseWithItsCaptionAndAPlaceholderBox) {
  const Image picture = ReadPng(std::string(LECTOR_DEMO_SOURCE) + "/pictures/faro.png");
  ASSERT_EQ(picture.width, 200);
  ASSERT_EQ(picture.height, 84);
  const struct {
    const char* adapter;
    int centreY;
    bool halfRows;  // on 200 lines one plane of every second row
  } screens[] = {{"vga", 174, false}, {"cga", 99, true}};
  for (const auto& s : screens) {
    SCOPED_TRACE(s.adapter);
    const auto dir = DemoBookDir(std::string("picture_box_") + s.adapter);
    const RunResult r = RunLector(
        dir, std::string("--script script.txt --speed max --adapter ") + s.adapter,
        Paced("key Enter\nkey Enter\nkey P\ntext 50\nkey Enter\nsnap page.png\nstate page.json\n"
              "key Esc\nkey Esc\n"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Has(ReadFile(dir / "page.json"), Field("currentPage", 50)));
    const Image page = ReadPng(dir / "page.png");
    ASSERT_FALSE(page.rgb.empty());

    // Letter i: centred on maxX div 4 = 159 and on centreY by the size fields the measuring
    // call gives, the height halved on 200 lines (84 rows keep 42: field 41).
    const int x = 159 - 199 / 2, y = s.centreY - (s.halfRows ? 41 : 83) / 2;
    const int rows = s.halfRows ? picture.height / 2 : picture.height;
    std::map<Rgb, Rgb> shownAs;
    int wrong = 0;
    for (int j = 0; j + 1 < rows; ++j)  // the label's bar covers the last row
      for (int i = 0; i < picture.width; ++i) {
        const Rgb on = page.At(x + i, y + j);
        wrong += shownAs.try_emplace(picture.At(i, s.halfRows ? 2 * j : j), on).first->second != on;
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_GE(shownAs.size(), 2u);
    const Rgb white{0xFF, 0xFF, 0xFF}, black{};
    EXPECT_EQ(page.At(x - 8, y + 10), black);  // the first rings of pattern 29
    EXPECT_EQ(page.At(x - 5, y + 10), white);

    // The caption's white bar hangs from the picture's last row, centred on it and wider than
    // the picture, outlined in black; below the rings only its outline and the letters are black.
    const int row = y + rows - 1 + 9;
    int left = -1, right = -1;
    for (int i = 0; i < 320; ++i)
      if (page.At(i, row) == black) {
        if (left < 0) left = i;
        right = i;
      }
    EXPECT_NEAR((left + right) / 2.0, 159.0, 1.0);
    EXPECT_GT(right - left, 200);
    EXPECT_EQ(page.At(left + 1, row), white);
    EXPECT_EQ(page.At(right - 1, row), white);

    // Letter d: the 120 × 120 placeholder centred on maxX div 4 + centreX, with "IMAGEN EN" and
    // "DISCO 2" drawn over its fill.
    const int bx = 159 + 319 - 60, by = s.centreY - 60;
    const Rgb fill = page.At(bx + 2, by + 2), outline = page.At(bx, by + 60);
    EXPECT_NE(outline, fill);
    EXPECT_EQ(page.At(bx + 118, by + 118), fill);
    for (const auto& [i, j] : {std::pair{120, 60}, {60, 0}, {60, 120}})
      EXPECT_EQ(page.At(bx + i, by + j), outline) << i << "," << j;
    EXPECT_NE(page.At(bx - 1, by + 60), outline);
    EXPECT_NE(page.At(bx + 121, by + 60), outline);
    for (const int top : {s.centreY - 20, s.centreY}) {
      int lettered = 0;
      for (int j = 0; j < 10; ++j)
        for (int i = 1; i < 120; ++i) lettered += page.At(bx + i, top + j) != fill;
      EXPECT_GT(lettered, 20) << top;
    }
  }
}

}  // namespace
}  // namespace lector::e2e
