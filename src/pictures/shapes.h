// Scaled shapes from the shape table: the arrows and the square of panels and figures.
#pragma once

namespace lector {

struct Reader;

// Shape `shape` of the table with its grid point (px, py) at (x + Round(px · xScale),
// y + Round(py · yScale · screen yScale)), closed. Mode 0 or 2 fills it with the pattern and fill
// colour, outlined in the outline colour; any other mode only outlines it. Shapes beyond the
// table draw nothing. The colour and the fill settings are restored.
void DrawShape(Reader& reader, int x, int y, int shape, double xScale, double yScale, int pattern,
               int fillColour, int outlineColour, int mode);

}  // namespace lector
