// Frames and boxes that windows, labels, menus and page decorations are built from: the bevelled
// 3D frame, the filled and outlined box, the frame of rings, the nested rectangles around a
// stretch of page text, and the colours of menu boxes.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;

// `FrameStyle` bits of DrawFrame3D; only the low byte counts.
constexpr int kFrameEngraved = 1;   // an inner engraved rectangle 9 to 11 pixels in (maxY > 200)
constexpr int kFrameDeepBevel = 2;  // bevels 4 pixels deep (colour screens)
constexpr int kFrameOutline = 4;    // a black outline one pixel outside (colour screens)

// A bevelled frame over the interior filled with the current fill: light edges top and left,
// dark edges bottom and right. On two-colour screens both edge colours are 0 and a colour-1
// rectangle one pixel larger to the right and bottom closes the frame. The colour is left as the
// last step set it (0, or 1 on two-colour screens): callers that draw after it choose their own.
void DrawFrame3D(Reader& reader, int x1, int y1, int x2, int y2, int light, int dark, int style);

// Bar and then Rectangle of the same corners, in the current fill and colour.
void FilledBox(Reader& reader, int x1, int y1, int x2, int y2);

// Eight rings outside the rectangle, at distances 9 down to 2: a ring is white (colour 15) when
// the mask's top bit is set and black otherwise, the mask moving up one bit per ring; once the
// mask has no bits left the remaining rings are not drawn. The colour is restored.
void RingFrame(Reader& reader, int x1, int y1, int x2, int y2, std::uint8_t mask);

// n rectangles around page text in the current colour, each 3 pixels narrower at the sides and 2
// pixels shorter at the ends than the one before, from `AnchorY` down to line `lines`.
void NestedRectangles(Reader& reader, int n, int lines, int width);

// Menu boxes: colour 0 and solid fill 1 on two-colour screens, colour 11 and solid fill
// `fillColour` on colour screens.
void SetMenuColours(Reader& reader);

}  // namespace lector
