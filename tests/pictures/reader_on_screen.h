// A Reader on a machine on its graphics screen as start-up leaves it, in the configured mode of
// one of the screens the picture tests run on.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "reader/reader.h"
#include "shell/reader_screen.h"

namespace lector::test {

struct Screen {
  const char* name;
  graph::Adapter adapter;
  int mode;  // the configured mode, or −1 for the detected one
};

inline const Screen kVga480{"vga480", graph::Adapter::vga, graph::VGAHi};
inline const Screen kVga350{"vga350", graph::Adapter::vga, graph::VGAMed};
inline const Screen kEga{"ega", graph::Adapter::ega, -1};
inline const Screen kCga{"cga", graph::Adapter::cga, -1};
inline const Screen kHercules{"hercules", graph::Adapter::hercules, -1};

struct ReaderOnScreen {
  Machine machine;
  Reader reader{machine};

  explicit ReaderOnScreen(const Screen& s) { EnterReaderScreen(reader, s.adapter, s.mode); }

  graph::Graph& g() { return machine.graph; }

  // The colour shown for colour number c, as 6-bit levels.
  std::vector<int> Shown(int c) const {
    const graph::Rgb8 rgb = graph::ShownColour(machine.graph, c);
    const auto level = [](std::uint8_t v) { return (v * 63 + 127) / 255; };
    return {level(rgb.r), level(rgb.g), level(rgb.b)};
  }
};

}  // namespace lector::test
