// A Reader on a machine in a graphics mode, set up as the start-up leaves it: the detected
// driver, the configured mode entered with SetScreenMode, and the page colours of the adapter.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pictures/screen_mode.h"
#include "reader/reader.h"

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

  explicit ReaderOnScreen(const Screen& s) {
    machine.graph.adapter = s.adapter;
    int driver = graph::Detect, mode = 0;
    graph::InitGraph(machine.graph, driver, mode, "");
    reader.state.graphDriver = static_cast<std::int16_t>(driver);
    reader.state.detectedMode = static_cast<std::int16_t>(mode);
    reader.state.displayMode = static_cast<std::int16_t>(s.mode >= 0 ? s.mode : mode);
    SetScreenMode(reader, reader.state.displayMode);
    ColourScheme& c = reader.colours;
    if (c.colourClass == 1) {
      c.paperColour = 1;
      c.inkColour = 0;
    } else {
      c.paperColour = 7;
      c.inkColour = static_cast<std::int16_t>(driver == graph::VGA ? 8 : 0);
    }
  }

  graph::Graph& g() { return machine.graph; }

  // The colour shown for colour number c, as 6-bit levels.
  std::vector<int> Shown(int c) const {
    const graph::Rgb8 rgb = graph::ShownColour(machine.graph, c);
    const auto level = [](std::uint8_t v) { return (v * 63 + 127) / 255; };
    return {level(rgb.r), level(rgb.g), level(rgb.b)};
  }
};

}  // namespace lector::test
