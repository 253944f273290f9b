// Text labels: a line of markup text centred on an x, and a text framed in a 3D frame anchored at
// a point, which leaves in `AnchorX`/`AnchorY` where the next box can go.
#pragma once

#include <string_view>

namespace lector {

struct Reader;

// Horizontal anchors of DrawTextBox: x is the box's left edge, its centre or its right edge.
constexpr int kAnchorLeft = 0;
constexpr int kAnchorCentre = 1;
constexpr int kAnchorRight = 2;
// Vertical anchors: y is the box's top, its middle or its bottom.
constexpr int kAnchorTop = 0;
constexpr int kAnchorMiddle = 1;
constexpr int kAnchorBottom = 2;

// Draws the text (markup) with DrawTextLine centred on cx, its top at y + line · `lineHeight`, in
// the current style, or in the style that a leading code 27 with a selector "0".."9" or "a".."f"
// names; the style with its direction and size is selected again afterwards.
void CentreText(Reader& reader, std::string_view text, int line, int y, int cx);

// The text with a space before and after, framed in a 3D frame of frame style 0 over the fill in
// force, anchored at (x, y) by hAnchor and vAnchor. With hAnchor left, a non-zero x2 is the right
// edge instead of the text's width. Leaves `AnchorX` just right of the box (left anchor), at half
// its width (centre) or just left of it (right anchor), and `AnchorY` just below it (top), at half
// its height (middle) or just above it (bottom); style 13 leaves `AnchorY` at the top + 12. The
// text colour is textColour on colour screens and the opposite of the fill on two-colour
// screens. The fill settings, the style, the text justification and the colour are restored.
void DrawTextBox(Reader& reader, std::string_view text, int x, int y, int x2, int light, int dark,
                 int textColour, int textStyle, int hAnchor, int vAnchor);

}  // namespace lector
