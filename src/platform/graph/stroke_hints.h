// The rows the small stroked font is fitted to at the pixel sizes it is set in: 7, 11 and 13,
// its text height at the default user size on the 200-, 350- and 480-line screens, and 9, at
// character size 4 (hints and captions, in boxes four rows taller than the text height).
// At these sizes the font's line pitch is tight: a line of it, accents and descenders
// included, has to stay clear of the lines above and below and leave the row under its
// descenders free for an underline. The glyphs are therefore drawn lower in their box and a
// little flatter than plain scaling would draw them: the top of the tallest signs (brackets,
// the solidus), the capitals' top, the small letters' top, the baseline and the foot of the
// descenders fall on the rows given here, counted from the top of the text box, and the strokes
// between them are scaled to those rows. At the smallest size the small letters are drawn
// nearly as tall as the capitals, so that their strokes stay apart. Other sizes scale plainly.
#pragma once

#include <array>

namespace lector::graph {

struct StrokeHint {
  int textHeight;  // TextHeight at which the hint applies
  int topRow, capRow, xRow, baseRow, descentRow;
};

constexpr std::array<StrokeHint, 4> kSmallFontHints{{
    {7, 2, 2, 3, 7, 8},
    {9, 1, 2, 5, 10, 12},
    {11, 5, 5, 8, 14, 17},
    {13, 5, 5, 9, 18, 22},
}};

}  // namespace lector::graph
