// Preparing the screen for a page: the mode check, and the clearing of the page area between the
// title strip and the toolbar strip with one of eight wipes.
#pragma once

namespace lector {

struct Reader;

// Sets the configured mode when the screen shows another one or was not prepared since the flag
// was cleared, then clears the page area in the colour and leaves text justified left and top.
void BeginPageScreen(Reader& reader, int colour);

// Fills the page area in the colour with a wipe drawn at random: one Bar, strips from either
// side, bands from either end, or a rectangle closing in on a point. A plain request, the title
// pages (below 1), a slow machine (under 1000 clock polls a second) and the enlarged view get one
// Bar. Leaves the fill solid in `fillColour`, the colour `inkColour` and the palette reset.
void ClearPageArea(Reader& reader, int colour);

// Fills the rectangle (x0, y0)–(x1, y1) in the colour with bands that close in on (tx, ty), each
// band 1/divisor of the distance left on its side. A target outside the rectangle is taken at the
// nearest point inside it.
void ShrinkFill(Reader& reader, int x0, int y0, int x1, int y1, int tx, int ty, int divisor,
                int colour);

}  // namespace lector
