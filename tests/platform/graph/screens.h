// A test fixture over every screen the stand-in PC can show, with helpers that build the
// framebuffer a test expects so that whole screens can be compared.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graph/graph.h"

namespace lector::graph {

struct Screen {
  const char* name;
  Adapter adapter;
  int mode;  // the mode to switch to after detection, or −1 for the detected one
};

inline const Screen kScreens[] = {
    {"vga480", Adapter::vga, -1},        {"vga350", Adapter::vga, VGAMed},
    {"ega", Adapter::ega, -1},           {"cga", Adapter::cga, -1},
    {"hercules", Adapter::hercules, -1}, {"pc3270", Adapter::pc3270, -1},
};

using Frame = std::vector<std::uint8_t>;

class ScreenTest : public testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    g.adapter = GetParam().adapter;
    int driver = Detect, mode = 0;
    InitGraph(g, driver, mode, "");
    if (GetParam().mode >= 0) SetGraphMode(g, GetParam().mode);
    ASSERT_EQ(GraphResult(g), grOk);
    ink = GetMaxColor(g);
    maxX = GetMaxX(g);
    maxY = GetMaxY(g);
  }

  Frame Blank() const { return Frame(g.pixels.size(), 0); }

  std::uint8_t& At(Frame& f, int x, int y) const {
    return f[static_cast<std::size_t>(y) * static_cast<std::size_t>(maxX + 1) +
             static_cast<std::size_t>(x)];
  }
  int Pixel(int x, int y) { return At(g.pixels, x, y); }

  // Sets the inclusive absolute box of f to colour c.
  void Box(Frame& f, int x1, int y1, int x2, int y2, int c) const {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) At(f, x, y) = static_cast<std::uint8_t>(c);
  }

  // Compares two whole screens, naming the first pixel that differs.
  testing::AssertionResult Same(const Frame& a, const Frame& b) const {
    if (a.size() != b.size()) return testing::AssertionFailure() << "sizes differ";
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) {
        const auto w = static_cast<std::size_t>(maxX + 1);
        return testing::AssertionFailure()
               << Differences(a, b) << " pixels differ, first at (" << i % w << "," << i / w
               << "): " << int{a[i]} << " against " << int{b[i]};
      }
    return testing::AssertionSuccess();
  }

  int Differences(const Frame& a, const Frame& b) const {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
  }

  Graph g;
  int ink = 0, maxX = 0, maxY = 0;
};

inline std::string ScreenName(const testing::TestParamInfo<Screen>& info) {
  return info.param.name;
}

}  // namespace lector::graph
