// Whether a window has something new to show.
//
// Model: the graphics library and the console count their writes to the screen (graph.h,
// console.h); the screen's version is which of the two screens shows and its count. A
// window presents when the version differs from the one it last presented, or when the window
// itself needs drawing again (uncovered, resized) with what it already shows.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/machine.h"

namespace lector::host {

struct ScreenVersion {
  bool graphics = false;     // the graphics screen shows, else the text screen
  std::uint64_t writes = 0;  // the count of writes of the screen that shows
  bool operator==(const ScreenVersion&) const = default;
};

ScreenVersion CurrentScreen(const Machine& m);

struct PresentGate {
  std::optional<ScreenVersion> shown;  // what the window shows; nothing before the first present
  bool repaint = false;                // the window must be drawn again with what it shows
};

// The screen changed since the window last presented it.
bool ScreenChanged(const PresentGate& gate, const Machine& m);
// A present is due: the screen changed or the window must be drawn again.
bool PresentDue(const PresentGate& gate, const Machine& m);
// The window now shows the screen as it is.
void Presented(PresentGate& gate, const Machine& m);

}  // namespace lector::host
