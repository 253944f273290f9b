// The mouse driver's functions 0, 3, 4, 7 and 8.
#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/machine.h"

namespace lector::mouse {

namespace {

constexpr Mouse kDefaultRanges;

void Clamp(Mouse& mouse) {
  mouse.x = std::clamp(mouse.x, mouse.minX, mouse.maxX);
  mouse.y = std::clamp(mouse.y, mouse.minY, mouse.maxY);
}

// Orders a range given either way round, as the driver does.
std::pair<int, int> Ordered(int min, int max) {
  return {std::min(min, max), std::max(min, max)};
}

}  // namespace

ResetResult ResetMouse(Mouse& mouse) {
  if (!mouse.installed) return {};
  mouse.minX = kDefaultRanges.minX;
  mouse.maxX = kDefaultRanges.maxX;
  mouse.minY = kDefaultRanges.minY;
  mouse.maxY = kDefaultRanges.maxY;
  // The ranges are restored first because the centre is computed from them; the added 1 gives (0 +
  // 639 + 1) / 2 = 320 across and 100 down.
  mouse.x = (mouse.minX + mouse.maxX + 1) / 2;
  mouse.y = (mouse.minY + mouse.maxY + 1) / 2;
  mouse.moveRequested = true;
  // Here the second value is the number of buttons, not the bit mask of pressed ones that
  // GetMouseState returns.
  return {-1, 2};
}

MouseState GetMouseState(Machine& m) {
  Mouse& mouse = m.mouse;
  if (!mouse.installed) return {};
  Charge(m.timing, cost::keyCheck);
  // The clamped position is written back, so a pointer the host moved outside the ranges stays
  // corrected after this read.
  Clamp(mouse);
  return {mouse.buttons, mouse.x, mouse.y};
}

void SetMousePosition(Mouse& mouse, int x, int y) {
  if (!mouse.installed) return;
  mouse.x = x;
  mouse.y = y;
  Clamp(mouse);
  mouse.moveRequested = true;
}

void SetMouseHorizontalRange(Mouse& mouse, int min, int max) {
  if (!mouse.installed) return;
  // std::clamp is undefined when its low bound exceeds its high one, so the pair is ordered before
  // Clamp runs: 500, 100 is stored as 100..500.
  std::tie(mouse.minX, mouse.maxX) = Ordered(min, max);
  Clamp(mouse);
}

void SetMouseVerticalRange(Mouse& mouse, int min, int max) {
  if (!mouse.installed) return;
  std::tie(mouse.minY, mouse.maxY) = Ordered(min, max);
  Clamp(mouse);
}

}  // namespace lector::mouse
