// Text labels: a line of markup text centred on an x, and a text framed in a 3D frame anchored at
// a point, which leaves in `AnchorX`/`AnchorY` where the next box can go.
#pragma once

#include <string_view>

#include "reader/reader_state.h"

namespace lector {

struct Reader;

// Where (x, y) lies on a box: its left edge, its centre or its right edge; its top, its middle or
// its bottom.
enum class HAnchor { left, centre, right };
enum class VAnchor { top, middle, bottom };

// The colours of a text box: the light and the dark edges of its frame, and the text.
struct BoxColours {
  int light = 0;
  int dark = 0;
  int text = 0;
};

// The scheme's edges around text of the given colour, as most boxes have them.
inline BoxColours EdgeColours(const ColourScheme& c, int text) {
  return {c.lightEdgeColour, c.shadowEdgeColour, text};
}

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
void DrawTextBox(Reader& reader, std::string_view text, int x, int y, int x2, BoxColours colours,
                 int textStyle, HAnchor hAnchor, VAnchor vAnchor);

}  // namespace lector
