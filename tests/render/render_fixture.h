// A reader on a headless machine in a graphics mode, with the stroked fonts registered, for the
// tests of the text styles.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "pictures/screen_mode.h"
#include "platform/graph/graph.h"
#include "reader/reader.h"

namespace lector {

struct InkBounds {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  bool empty() const { return maxX < 0; }
};

class RenderTest : public testing::Test {
 protected:
  RenderTest() : reader(machine) {}

  // Enters the adapter's graphics mode (the detected one, or `mode`) and sets the screen metrics
  // and colour class from it, as the reader does.
  void Enter(graph::Adapter adapter, int mode = -1) {
    graph::Graph& g = machine.graph;
    g.adapter = adapter;
    int driver = graph::Detect, detected = 0;
    graph::InitGraph(g, driver, detected, "");
    graph::RegisterBGIfont(g, graph::TriplexFont);
    graph::RegisterBGIfont(g, graph::SmallFont);
    SetScreenMode(reader, mode < 0 ? detected : mode);
  }

  void SetUp() override { Enter(graph::Adapter::vga); }

  int Pixel(int x, int y) {
    return machine.graph.pixels[static_cast<std::size_t>(y * machine.graph.info.width + x)];
  }

  void ClearScreen() { std::fill(machine.graph.pixels.begin(), machine.graph.pixels.end(), 0); }

  InkBounds Ink() {
    InkBounds b;
    for (int y = 0; y < machine.graph.info.height; ++y)
      for (int x = 0; x < machine.graph.info.width; ++x)
        if (Pixel(x, y) != 0)
          b = {std::min(b.minX, x), std::min(b.minY, y), std::max(b.maxX, x), std::max(b.maxY, y)};
    return b;
  }

  int InkCount() {
    return static_cast<int>(std::count_if(machine.graph.pixels.begin(), machine.graph.pixels.end(),
                                          [](std::uint8_t p) { return p != 0; }));
  }

  Machine machine;
  Reader reader;
};

}  // namespace lector
