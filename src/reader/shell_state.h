// The shell's own state for the whole run: the saved text screen, the page history, the D
// command's cycle, the idle timeout's reference time and poll counter, and the toolbar's drawn
// state with the boundaries of its boxes.
#pragma once

#include <array>
#include <cstdint>

#include "platform/console/console.h"

namespace lector {

constexpr int kHistorySize = 64;

struct ShellState {
  std::array<std::uint8_t, console::kMemorySize> savedTextScreen{};
  bool textScreenSaved = false;
  // `HistoryStack`[1 .. historyDepth − 1] are the pages to go back to from page 1000.
  std::array<std::int16_t, kHistorySize + 1> historyStack{};
  std::uint16_t cycleIndex = 0;                      // the D command's position
  int idleHour = 0, idleMinute = 0, idleSecond = 0;  // the idle reference time
  std::uint16_t idlePollCounter = 0;
  std::int64_t idleCheckNs = 0;  // machine time of the last idle check
  // 0 when the toolbar is not drawn, else the first message of its labels: 91 collapsed, 104
  // expanded.
  std::int16_t toolbarDrawnState = 0;
  // toolbarBounds[1..16]: box b covers the x between toolbarBounds[b + 1] and [b + 2].
  std::array<std::int16_t, 17> toolbarBounds{};
};

}  // namespace lector
