// The toolbar strip along the bottom edge: collapsed (a switch box and 13 labelled boxes) or
// expanded (a switch box and 8), and the commands its boxes give.
#pragma once

namespace lector {

struct Reader;

constexpr int kToolbarCollapsed = 1;
constexpr int kToolbarExpanded = 2;
// The command codes of the switch box: they only switch the toolbar.
constexpr int kToolbarExpand = '+';
constexpr int kToolbarCollapse = '-';
constexpr int kNoToolbarCommand = 255;

// The next DrawToolbar draws whatever state it is asked for.
void MarkToolbarNotDrawn(Reader& reader);
// Draws the toolbar in that state unless it is drawn so already, and records where its boxes
// are. With the enlarged view on, the Z box of the collapsed toolbar looks pressed.
void DrawToolbar(Reader& reader, int state);
bool ToolbarExpanded(const Reader& reader);
// The box under x, or −1 on a boundary or right of the last one.
int ToolbarHit(const Reader& reader, int x);
// The command of a click at x on the toolbar strip with these buttons down; kNoToolbarCommand
// on a boundary or past the last box.
int ToolbarCommand(const Reader& reader, int x, int buttons);

}  // namespace lector
