// DrawToolbar, the toolbar's drawn state and the commands of its boxes.
#include "shell/toolbar.h"

#include <string>

#include "book/messages.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/text_box.h"
#include "shell/toolbar_commands.h"

namespace lector {

namespace {

// Draws the toolbar as a row of text boxes and turns clicks on it into commands. DrawToolbar
// records the box edges in toolbarBounds and the first message number of the drawn state in
// toolbarDrawnState; the hit and command functions read both, so they depend on an earlier
// drawing.
constexpr std::int16_t kCollapsedLabels = 91;  // messages 91..103
constexpr std::int16_t kExpandedLabels = 104;  // messages 104..111
constexpr int kCollapsedBoxes = 13;
constexpr int kExpandedBoxes = 8;
constexpr int kFocusBox = 5;  // Z, pressed while the enlarged view is on
constexpr int kLastBound = 16;
constexpr int kRightEdgeZone = 15;  // expanded: a click this near the right edge is box 13's
constexpr int kRightButton = 2;

}  // namespace

void MarkToolbarNotDrawn(Reader& reader) {
  reader.shell.toolbarDrawnState = 0;
}

void DrawToolbar(Reader& reader, int state) {
  ShellState& shell = reader.shell;
  const bool expanded = state == kToolbarExpanded;
  const std::int16_t base = expanded ? kExpandedLabels : kCollapsedLabels;
  // A change of focusMode alone does not get past this test: MarkToolbarNotDrawn must be called
  // first for the Z box to change its look.
  if (shell.toolbarDrawnState == base) return;
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  const ColourScheme& c = reader.colours;
  const bool wasShown = PointerShown(reader);
  HidePointer(reader);
  const graph::FillSettings fill = graph::GetFillSettings(g);

  const bool twoColour = TwoColours(c);
  const int labelColour = twoColour ? 0 : 11;
  int yOffset = twoColour ? 0 : 1;
  int style = 5;
  if (ShortScreen(s)) {
    style = 13;
    yOffset += 5;
  }
  const int boxes = expanded ? kExpandedBoxes : kCollapsedBoxes;
  const int y = s.maxY + yOffset;
  graph::SetFillStyle(g, graph::SolidFill, c.fillColour);
  auto& bounds = shell.toolbarBounds;
  bounds[1] = 0;

  const bool wide = s.maxX >= 640;
  const char* switchText = expanded ? (wide ? "  -  " : "-") : (wide ? "   +   " : "+");
  DrawTextBox(reader, switchText, 0, y, 0, EdgeColours(c, labelColour), style, HAnchor::left,
              VAnchor::bottom);
  bounds[2] = reader.text.anchorX;
  for (int k = 1; k <= boxes; ++k) {
    const bool pressed = !expanded && k == kFocusBox && reader.render.focusMode;
    const int light = pressed ? c.shadowEdgeColour : c.lightEdgeColour;
    const int dark = pressed ? 11 : c.shadowEdgeColour;
    const int right = k == boxes ? s.maxX + yOffset : 0;
    // DrawTextBox moves anchorX to the end of the box it drew; starting one pixel before it makes
    // neighbours share an edge.
    DrawTextBox(reader, GetMessage(reader, base + k - 1), reader.text.anchorX - 1, y, right,
                {light, dark, labelColour}, style, HAnchor::left, VAnchor::bottom);
    bounds[static_cast<std::size_t>(k + 2)] = reader.text.anchorX;
  }
  // The entries left over all hold maxX, so no x lies between two of them: 11 to 16 when expanded,
  // only 16 when collapsed.
  for (int i = boxes + 3; i <= kLastBound; ++i) bounds[static_cast<std::size_t>(i)] = s.maxX;

  graph::SetFillStyle(g, fill.pattern, fill.colour);
  if (wasShown)
    ShowPointer(reader);
  else
    LeavePointerHidden(reader);
  shell.toolbarDrawnState = base;
}

bool ToolbarExpanded(const Reader& reader) {
  return reader.shell.toolbarDrawnState == kExpandedLabels;
}

int ToolbarHit(const Reader& reader, int x) {
  const auto& bounds = reader.shell.toolbarBounds;
  // Both comparisons are strict: with edges 0 and 20 for the switch box, x from 1 to 19 gives box
  // 0, while 0 and 20 give none.
  for (std::size_t i = 1; i < kLastBound; ++i)
    if (bounds[i] < x && x < bounds[i + 1]) return static_cast<int>(i) - 1;
  return -1;
}

int ToolbarCommand(const Reader& reader, int x, int buttons) {
  const std::uint8_t back = (buttons & kRightButton) ? kNextPageCommand : kBackCommand;
  const bool expanded = ToolbarExpanded(reader);
  // Tested before the boxes because the last expanded box also reaches into this zone: with maxX
  // 639, x from 625 on gives back or next page.
  if (expanded && x > reader.screen.maxX - kRightEdgeZone) return back;
  const int box = ToolbarHit(reader, x);
  if (box < 0) return kNoToolbarCommand;
  const auto b = static_cast<std::size_t>(box);
  if (expanded)
    return b < kExpandedToolbarCommands.size() ? kExpandedToolbarCommands[b] : kNoToolbarCommand;
  // The mouse button decides here, so the table's own entry for this box is not consulted.
  if (box == kBackBox) return back;
  return b < kCollapsedToolbarCommands.size() ? kCollapsedToolbarCommands[b] : kNoToolbarCommand;
}

}  // namespace lector
