// The figures drawn with polygons and lines computed at run time: the rosette with its message
// list (page figure e), the labelled diagram (page figure m) and, declared with the page figures,
// the title card of a two-column page, with the outline lettering of its title.
#pragma once

#include <string_view>

namespace lector {

struct Reader;

// The rosette and the list of messages firstMessage + 1 .. beside it, in the column from x of
// the given width, from the page's top.
void DrawRosetteFigure(Reader& reader, int firstMessage, int x, int top, int width);
// Layers of c mirrored petals around (x0, y0), from radius about d inwards, turned by phi, in
// random colours; y distances are stretched by aspect. A waiting key skips the remaining layers.
void DrawRosette(Reader& reader, int x0, int y0, int c, int d, double phi, double aspect);
// The labelled diagram over picture 14, with its labels as the page's entries.
void DrawLabelledDiagram(Reader& reader);

// The capitals, Ñ and spaces of text in the polygon alphabet, stretched to fit the rectangle
// (x1, y1) – (x2, y2) with gap pixels between letters, filled in the fill and outlined in the
// colour in force. With a shadow offset (dx, dy) whose 16-bit product is not 0, lines from the
// vanishing point (x1 + dx, y1 + dy) to every edge of every letter are drawn first. Other
// characters take room in the fitting and are skipped; an empty text draws nothing.
void DrawOutlineText(Reader& reader, std::string_view text, int x1, int y1, int x2, int y2, int gap,
                     int dx, int dy);

}  // namespace lector
