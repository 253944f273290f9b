// SetScreenMode's metrics on each adapter.
#include "pictures/screen_mode.h"
#include "reader_on_screen.h"

namespace lector::test {
namespace {

// Checks the screen metrics that result from entering graphics on five adapter and mode pairs, and
// again after a change of mode. Each record pairs a screen with its expected values; the fixture's
// constructor enters the screen, so the parameterised test only reads the reader's state.
struct Metrics {
  Screen screen;
  int maxX, maxY, barHeight, colourClass;
  double yScale;
};

class ScreenModeTest : public testing::TestWithParam<Metrics> {};

TEST_P(ScreenModeTest, FillsTheMetricsOfTheMode) {
  const Metrics& m = GetParam();
  ReaderOnScreen on(m.screen);
  const ScreenMetrics& s = on.reader.screen;
  EXPECT_EQ(s.maxX, m.maxX);
  EXPECT_EQ(s.maxY, m.maxY);
  // The centre is an integer half: 639 gives 319 and 349 gives 174.
  EXPECT_EQ(s.centreX, m.maxX / 2);
  EXPECT_EQ(s.centreY, m.maxY / 2);
  EXPECT_EQ(s.barHeight, m.barHeight);
  EXPECT_EQ(on.reader.colours.colourClass, m.colourClass);
  EXPECT_DOUBLE_EQ(s.yScale, m.yScale);
}

// GoogleTest needs these names unique and free of spaces and dashes, which a new Screen's name
// must respect.
std::string MetricsName(const testing::TestParamInfo<Metrics>& m) {
  return m.param.screen.name;
}

INSTANTIATE_TEST_SUITE_P(Adapters, ScreenModeTest,
                         testing::Values(Metrics{kVga480, 639, 479, 16, 15, 479.0 / 349},
                                         Metrics{kVga350, 639, 349, 16, 15, 1.0},
                                         Metrics{kEga, 639, 349, 16, 15, 1.0},
                                         Metrics{kCga, 639, 199, 9, 1, 199.0 / 349},
                                         Metrics{kHercules, 719, 347, 16, 1, 347.0 / 349}),
                         MetricsName);

TEST(ScreenModeTest, SwitchingModeRecomputesTheMetrics) {
  ReaderOnScreen on(kVga480);
  // Starting from 480 lines, a metric left stale would still read 479, or 239 for the centre.
  SetScreenMode(on.reader, graph::VGAMed);
  EXPECT_EQ(graph::GetGraphMode(on.g()), graph::VGAMed);
  EXPECT_EQ(on.reader.screen.maxY, 349);
  EXPECT_EQ(on.reader.screen.centreY, 174);
  EXPECT_DOUBLE_EQ(on.reader.screen.yScale, 1.0);
}

}  // namespace
}  // namespace lector::test
