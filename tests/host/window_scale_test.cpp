// The window's size without --scale: the largest whole scale of the 4:3 screen that fits.
#include <gtest/gtest.h>

#include "host/window_scale.h"

namespace lector::host {
namespace {

TEST(WindowScale, LargestWholeScaleThatFitsTheDesktop) {
  const struct {
    int width, usableWidth, usableHeight, scale;
  } cases[] = {{640, 1920, 1050, 2}, {640, 3840, 2130, 4}, {720, 1366, 738, 1},
               {640, 800, 560, 1},   {640, 300, 200, 1},   {640, 2560, 1410, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(FittingScale(c.width, c.usableWidth, c.usableHeight), c.scale)
        << c.width << " on " << c.usableWidth << "x" << c.usableHeight;
}

}  // namespace
}  // namespace lector::host
