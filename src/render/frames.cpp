// The bevelled frame, the filled box, the ring frame, the nested rectangles and the menu colours.
#include "render/frames.h"

#include "reader/reader.h"

namespace lector {

namespace {

// The four lines of one bevel step inset by d: the left and top edges, or the right and bottom.
void LightBevel(graph::Graph& g, int x1, int y1, int x2, int y2, int d) {
  graph::Line(g, x1 + d, y1 + d, x1 + d, y2 - d);
  graph::Line(g, x1 + d, y1 + d, x2 - d, y1 + d);
}

void DarkBevel(graph::Graph& g, int x1, int y1, int x2, int y2, int d) {
  graph::Line(g, x2 - d, y1 + d, x2 - d, y2 - d);
  graph::Line(g, x1 + d, y2 - d, x2 - d, y2 - d);
}

}  // namespace

void DrawFrame3D(Reader& reader, int x1, int y1, int x2, int y2, int light, int dark, int style) {
  graph::Graph& g = reader.machine.graph;
  const bool twoColour = TwoColours(reader.colours);
  const int bits = style & 0xFF;
  // A two-colour screen gets the two-pixel bevel whatever the style says, as `deep` also picks the
  // number of bevel steps below.
  const bool deep = (bits & kFrameDeepBevel) != 0 && !twoColour;
  if (twoColour) light = dark = 0;

  // The fill comes before the edges because it starts two pixels in: a shallow bevel (d = 0 and 1)
  // just borders it, while steps 2 and 3 of a deep one are drawn over it.
  graph::Bar(g, x1 + 2, y1 + 2, x2 - 2, y2 - 2);
  graph::SetColor(g, light);
  for (int d = 0; d < (deep ? 4 : 2); ++d) LightBevel(g, x1, y1, x2, y2, d);
  // This rectangle and the dark one below are the same size, the dark one a pixel further up and
  // left, so together they read as a groove. On two-colour screens only this one is drawn, in
  // colour 0.
  if ((bits & kFrameEngraved) != 0 && !ShortScreen(reader.screen))
    graph::Rectangle(g, x1 + 10, y1 + 10, x2 - 10, y2 - 10);
  graph::SetColor(g, dark);
  // The dark edges share the bottom-left and top-right corner pixels with the light ones and,
  // drawn later, take them.
  for (int d = 0; d < (deep ? 4 : 2); ++d) DarkBevel(g, x1, y1, x2, y2, d);
  if ((bits & kFrameEngraved) != 0 && !twoColour)
    graph::Rectangle(g, x1 + 9, y1 + 9, x2 - 11, y2 - 11);
  graph::SetColor(g, 0);
  if ((bits & kFrameOutline) != 0 && !twoColour)
    graph::Rectangle(g, x1 - 1, y1 - 1, x2 + 1, y2 + 1);
  // This repaints the outermost left and top edges in colour 1, while its right and bottom sides
  // fall outside the colour 0 edges there and leave them visible.
  if (twoColour) {
    graph::SetColor(g, 1);
    graph::Rectangle(g, x1, y1, x2 + 1, y2 + 1);
  }
}

void FilledBox(Reader& reader, int x1, int y1, int x2, int y2) {
  graph::Graph& g = reader.machine.graph;
  graph::Bar(g, x1, y1, x2, y2);
  graph::Rectangle(g, x1, y1, x2, y2);
}

void RingFrame(Reader& reader, int x1, int y1, int x2, int y2, std::uint8_t mask) {
  graph::Graph& g = reader.machine.graph;
  const int colour = graph::GetColor(g);
  // Zero bits at the end of the mask leave their rings undrawn, not black: 0xA0 gives white at 9,
  // black at 8 and white at 7, then the mask is 0 and the loop ends.
  for (int n = 9; n >= 2 && mask != 0; --n) {
    graph::SetColor(g, (mask & 0x80) != 0 ? 15 : 0);
    // The right and bottom sides lie one pixel closer than the left and top: 8 pixels out against
    // 9 for the first ring.
    graph::Rectangle(g, x1 - n, y1 - n, x2 + n - 1, y2 + n - 1);
    mask = static_cast<std::uint8_t>(mask << 1);
  }
  graph::SetColor(g, colour);
}

void NestedRectangles(Reader& reader, int n, int lines, int width) {
  graph::Graph& g = reader.machine.graph;
  const RenderState& r = reader.render;
  const int bottom = lines * reader.screen.lineHeight + r.textTop;
  for (int i = 0; i < n; ++i)
    graph::Rectangle(g, r.columnLeft + 3 * i, reader.text.anchorY + 2 * i,
                     r.columnLeft + width - 3 * i, bottom - 2 * i);
}

void SetMenuColours(Reader& reader) {
  graph::Graph& g = reader.machine.graph;
  if (TwoColours(reader.colours)) {
    graph::SetColor(g, 0);
    graph::SetFillStyle(g, graph::SolidFill, 1);
  } else {
    graph::SetColor(g, 11);
    graph::SetFillStyle(g, graph::SolidFill, reader.colours.fillColour);
  }
}

}  // namespace lector
