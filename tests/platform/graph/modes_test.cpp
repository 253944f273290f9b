// Adapters, detection and mode switches.
#include <gtest/gtest.h>

#include "platform/graph/graph.h"

namespace lector::graph {
namespace {

// Checks that starting graphics with Detect picks the driver and mode that fit the emulated
// adapter, and that the mode can be changed or left afterwards. Each table row goes through
// InitGraph, which writes its choice back into driver and mode, and the limits are then read from
// the same Graph.
struct AdapterCase {
  Adapter adapter;
  int driver, mode, maxX, maxY, maxColor;
};

class DetectionTest : public testing::TestWithParam<AdapterCase> {};

TEST_P(DetectionTest, InitGraphDetectsTheHostAdapterAndEntersItsMode) {
  const auto& c = GetParam();
  Graph g;
  g.adapter = c.adapter;
  int driver = Detect, mode = 0;
  InitGraph(g, driver, mode, "");
  EXPECT_EQ(driver, c.driver);
  EXPECT_EQ(mode, c.mode);
  EXPECT_EQ(GraphResult(g), grOk);
  EXPECT_TRUE(g.active);
  EXPECT_EQ(GetMaxX(g), c.maxX);
  EXPECT_EQ(GetMaxY(g), c.maxY);
  EXPECT_EQ(GetMaxColor(g), c.maxColor);
  // The framebuffer holds one element per pixel, on two-colour screens too. The limits are
  // inclusive, hence the added ones: 639 and 479 give 640 * 480 = 307200.
  EXPECT_EQ(g.pixels.size(), static_cast<std::size_t>((c.maxX + 1) * (c.maxY + 1)));
}

INSTANTIATE_TEST_SUITE_P(Adapters, DetectionTest,
                         testing::Values(AdapterCase{Adapter::vga, VGA, VGAHi, 639, 479, 15},
                                         AdapterCase{Adapter::ega, EGA, EGAHi, 639, 349, 15},
                                         AdapterCase{Adapter::cga, CGA, CGAHi, 639, 199, 1},
                                         AdapterCase{Adapter::hercules, HercMono, 0, 719, 347, 1},
                                         AdapterCase{Adapter::pc3270, PC3270, 0, 719, 349, 1}));

TEST(ModeTest, VgaModeOneIs640By350AndAnUnknownModeIsRefused) {
  Graph g;
  int driver = Detect, mode = 0;
  InitGraph(g, driver, mode, "");
  SetGraphMode(g, VGAMed);
  EXPECT_EQ(GetMaxY(g), 349);
  // A refused mode must not disturb the current one, so VGAMed is still reported.
  SetGraphMode(g, 7);
  EXPECT_EQ(GraphResult(g), grInvalidMode);
  EXPECT_EQ(GetGraphMode(g), VGAMed);
  RestoreCrtMode(g);
  EXPECT_FALSE(g.active);
}

}  // namespace
}  // namespace lector::graph
