// The pointer: its drawing over a saved background, the polls of the wait loops, hiding and
// showing around the drawing routines, and the driver reset.
#include "reader/pointer.h"

#include <algorithm>

#include "reader/keyboard.h"
#include "reader/pointer_shapes.h"
#include "reader/reader.h"

namespace lector {

namespace {

constexpr int kHalfWidth = 4;  // the block spans x − 4 .. x + 4
constexpr int kHeight = 9;     // and y − 9 .. y
constexpr int kSideMargin = 8;
constexpr int kTopMargin = 10;

// Draws with the whole screen as the viewport, whatever viewport the program has set, and gives
// the program its viewport and current position back.
template <typename Draw>
void OnWholeScreen(graph::Graph& g, Draw draw) {
  const graph::ViewPort view = graph::GetViewSettings(g);
  const int cpX = graph::GetX(g), cpY = graph::GetY(g);
  graph::SetViewPort(g, 0, 0, graph::GetMaxX(g), graph::GetMaxY(g), true);
  draw();
  graph::SetViewPort(g, view.x1, view.y1, view.x2, view.y2, view.clip);
  graph::MoveTo(g, cpX, cpY);
}

void RestoreBackground(Reader& reader, graph::Graph& g) {
  const PointerState& p = reader.pointer;
  graph::PutImage(g, p.lastX - kHalfWidth, p.lastY - kHeight, p.background, graph::CopyPut);
}

// Draws the pointer at (x, y); unless fresh, the pixels under its last place go back first.
void DrawPointer(Reader& reader, bool fresh) {
  graph::Graph& g = reader.machine.graph;
  PointerState& p = reader.pointer;
  const int style = reader.colours.pointerStyle;
  const auto shape = static_cast<std::size_t>(style >= 0 && style < kPointerShapeCount ? style : 0);
  const int fill = reader.colours.colourClass;
  OnWholeScreen(g, [&] {
    if (!fresh) RestoreBackground(reader, g);
    const int left = p.x - kHalfWidth, top = p.y - kHeight;
    graph::GetImage(g, left, top, p.x + kHalfWidth, p.y, p.background);
    for (int r = 0; r < kPointerRows; ++r) {
      const auto row = static_cast<std::size_t>(r);
      for (int b = 0; b < 8; ++b) {
        const int bit = 0x80 >> b;
        if (kPointerOutline[shape][row] & bit) {
          graph::PutPixel(g, left + b, top + r, 0);
          graph::PutPixel(g, left + 8 - b, top + r, 0);
        }
        if (kPointerFill[shape][row] & bit) {
          graph::PutPixel(g, left + b, top + r, fill);
          graph::PutPixel(g, left + 8 - b, top + r, fill);
        }
      }
    }
  });
  p.lastX = p.x;
  p.lastY = p.y;
}

// Takes the driver's buttons and position as the host last gave them, within the driver's ranges,
// then clamps. Drawing routines and resets read it so: they are not wait loops, so this read
// passes no idle point.
void ReadDriver(Reader& reader) {
  PointerState& p = reader.pointer;
  const mouse::Mouse& driver = reader.machine.mouse;
  p.buttons = driver.buttons;
  p.x = std::clamp(driver.x, driver.minX, driver.maxX);
  p.y = std::clamp(driver.y, driver.minY, driver.maxY);
  ClampPointer(reader);
}

}  // namespace

void StartPointer(Reader& reader) {
  PointerState& p = reader.pointer;
  if (mouse::ResetMouse(reader.machine.mouse).status == 0) return;
  p.present = true;
  p.background.assign(graph::ImageSize(reader.machine.graph, 0, 0, 15, 15), 0);
  ResetPointer(reader);
}

mouse::MouseState PollMouse(Reader& reader) {
  WaitPass(reader);
  return ReadMouse(reader);
}

mouse::MouseState ReadMouse(Reader& reader) {
  PointerState& p = reader.pointer;
  if (!p.present) return {};
  const mouse::MouseState ms = mouse::GetMouseState(reader.machine);
  p.buttons = ms.buttons;
  p.x = ms.x;
  p.y = ms.y;
  UpdatePointer(reader);
  return {p.buttons, p.x, p.y};
}

void WaitForButtonsUp(Reader& reader, bool aKeyEnds) {
  if (ReadMouse(reader).buttons == 0) return;
  while (!(aKeyEnds && console::KeyPressed(reader.machine)) && PollMouse(reader).buttons != 0) {
  }
}

void ClampPointer(Reader& reader) {
  PointerState& p = reader.pointer;
  const ScreenMetrics& s = reader.screen;
  p.x = std::clamp(p.x, kSideMargin, std::max<int>(kSideMargin, s.maxX - kSideMargin));
  p.y = std::clamp(p.y, kTopMargin, std::max<int>(kTopMargin, s.maxY));
}

void UpdatePointer(Reader& reader) {
  PointerState& p = reader.pointer;
  ClampPointer(reader);
  // A hidden pointer is drawn afresh where it is when it is shown again.
  if (p.shown == kPointerShown && (p.x != p.lastX || p.y != p.lastY)) DrawPointer(reader, false);
}

void HidePointer(Reader& reader) {
  PointerState& p = reader.pointer;
  if (!p.present) return;
  if (p.shown == kPointerShown) {
    graph::Graph& g = reader.machine.graph;
    OnWholeScreen(g, [&] { RestoreBackground(reader, g); });
  }
  p.shown = kPointerHidden;
  ++p.hideDepth;
}

void ShowPointer(Reader& reader) {
  PointerState& p = reader.pointer;
  if (!p.present) return;
  if (p.hideDepth > 0) --p.hideDepth;
  if (p.hideDepth > 0 || p.shown != kPointerHidden) return;
  p.shown = kPointerShown;
  ReadDriver(reader);
  DrawPointer(reader, true);
}

void LeavePointerHidden(Reader& reader) {
  PointerState& p = reader.pointer;
  if (p.present && p.hideDepth > 0) --p.hideDepth;
}

bool PointerShown(const Reader& reader) {
  return reader.pointer.present && reader.pointer.shown == kPointerShown;
}

void ResetPointer(Reader& reader) {
  PointerState& p = reader.pointer;
  if (!p.present) return;
  const ScreenMetrics& s = reader.screen;
  mouse::Mouse& driver = reader.machine.mouse;
  p.x = p.lastX = s.centreX;
  p.y = p.lastY = s.maxY;
  p.shown = mouse::ResetMouse(driver).status;
  mouse::SetMouseHorizontalRange(driver, 0, s.maxX);
  mouse::SetMouseVerticalRange(driver, 0, s.maxY);
  mouse::SetMousePosition(driver, p.x, p.y);
  ReadDriver(reader);
}

}  // namespace lector
