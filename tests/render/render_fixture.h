// A reader on a headless machine on its graphics screen as start-up leaves it, for the tests of
// the text styles and the line renderer.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/graph/graph.h"
#include "reader/reader.h"
#include "shell/reader_screen.h"

namespace lector {

struct InkBounds {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  bool empty() const { return maxX < 0; }
};

class RenderTest : public testing::Test {
 protected:
  RenderTest() : reader(machine) {}

  // Puts the reader on the adapter's graphics screen (the detected mode, or `mode`) as start-up
  // leaves it.
  void Enter(graph::Adapter adapter, int mode = -1) { EnterReaderScreen(reader, adapter, mode); }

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
