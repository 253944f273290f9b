// The prepared page figures behind ShowPageFigure, each a fixed recipe of pictures of the book's
// picture file, frames and texts, and the helpers they share: a call of a book picture, its
// measuring, and colours fitted to the screen. The figures draw with the pointer already hidden
// and leave the colour, fill and style for ShowPageFigure to put back.
#pragma once

#include <cstdint>

#include "pictures/figure_drawing.h"
#include "pictures/page_figures.h"

namespace lector {

struct Reader;

// How ShowPicturePlacement places and draws its picture.
enum class Placement : std::uint8_t {
  framedCentre = 1,  // centred, ring frame 195
  stacked,           // picture p and under it picture p + 1, left of the centre
  invertedOnWhite,   // centred over its cleared rectangle, inverted, ink 15
  plainOnPaper,      // as invertedOnWhite, not inverted
  invertedCentre,    // centred, inverted, ink 15, effect 111 whatever is asked
};
// Picture p of the book's picture file placed by `placement` with effect e; nothing when the
// enlarged view hides the first quarter.
void ShowPicturePlacement(Reader& reader, Placement placement, int p, int e);

// Letter o: picture 17 centred, the anchor left under it at its left edge and the page's top.
void DrawCentredPicture17(Reader& reader);
// Letter q: picture 9 centred on the screen's centre under the page's top line.
void DrawPictureUnderTopLine(Reader& reader);
// Letter f: picture `number` in black over a light full page between the title and tool strips.
void DrawLightPage(Reader& reader, int number);
// Letter 6: picture 13 (variant 1) or 17 (any other) in a dark frame across the page.
void DrawFramedPicture(Reader& reader, int variant);
// Letter n: one of four pictures in grey on VGA, its 1-bit twin elsewhere; other variants draw
// nothing.
void DrawGreyPicture(Reader& reader, int variant);
// Letter k: the title message `first` and messages first + 1 .. first + 31 in two framed panels.
void DrawMessageTable(Reader& reader, int first);
// Letter b: message `first` as a large title and messages first + 1 .. first + 4 under it.
void DrawTitledPanel(Reader& reader, int first);

}  // namespace lector
