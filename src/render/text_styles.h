// The text styles 0..15: selecting a style, the default text metrics, the metrics of a style,
// the width of a markup text, drawing one bitmap glyph, and fitting stroked text into a box or
// into the enlarged view's line.
//
// Styles 1, 2 and 4 (and 9, 14, 15) are drawn with the graphics library's stroked fonts or not
// at all; the others plot the glyph sets pixel by pixel in the current colour. Every routine
// that changes the user character size, the colour or the text style restores it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/graph/graph.h"

namespace lector {

struct Reader;

struct TextStyleMetrics {
  int advance;   // pixels per character (the bitmap styles) or the width of "a"
  int baseline;  // offset added to a line's y for drawing
  int height;    // cell height
};

// Selects a style: styles 7, 11 and 12 become 0 on screens with maxY < 200; style 9 becomes 7
// (0 when maxY < 200); styles of 100 and more leave everything as it is. The stroked styles 1
// and 2 select their font with direction and size; style 4 the small font at size 4; the bitmap
// styles the default font.
void SelectTextStyle(Reader& reader, int style, int direction = graph::HorizDir,
                     int size = graph::UserCharSize);

// Sets the default user size of the stroked fonts (14/10 across; 18/10, 16/10 or 10/10 up and
// down by screen class), sets `lineHeight` from the small font and selects the current style
// again.
void SetDefaultTextMetrics(Reader& reader);

// Puts the default user size back after a stretched or fitted text.
void RestoreDefaultUserSize(Reader& reader);

// Advance, baseline offset (by screen class and vertical justification) and cell height.
TextStyleMetrics StyleMetrics(Reader& reader, int style);

// The rows a line of style 2 drawn from pen row penY with baseline offset b keeps within, from
// the row after the previous line's underline to its own underline: the small font is fitted
// to them on every screen. Bands and captions set in style 2 are laid on these rows.
struct LineRows {
  int top, bottom;
};
LineRows SmallFontLineRows(const Reader& reader, int penY, int b);
// The row of a stroked line's underline, drawn from pen row penY with baseline offset b.
int StrokedUnderlineRow(const Reader& reader, int penY, int b);

// The width of the text in the current style, markup codes and their operands excluded.
std::uint16_t MarkupTextWidth(Reader& reader, std::string_view text);

// Draws one character of a bitmap style with its top-left at (x, y) in the current colour,
// with the glyph effect: 0 plain, 1 italic, 16..23 a one- or two-pixel shadow in
// `AccentColour`, anything else nothing. Styles without bitmaps draw nothing.
void DrawGlyph(Reader& reader, int x, int y, std::uint8_t code, int style, int effect);

// Draws text in stroked font 1 or 2 stretched to fill the box (weight <= 100) or at the size
// AnchorX/100 × AnchorY/100 (weight > 100), repeated for weight 1..4 to thicken the strokes.
void FitTextInBox(Reader& reader, std::string_view text, int weight, int font, int x1, int x2,
                  int y1, int y2);

// Selects style 1 narrowed until text fits into width characters; returns the metrics of the
// enlarged view's line.
TextStyleMetrics FitEnlargedLine(Reader& reader, std::string_view text, int width);

// The value of a hex digit of the markup: "0".."9" are 0..9, "a" onwards 10 onwards.
constexpr int HexDigitValue(std::uint8_t byte) {
  return byte < 58 ? byte - 48 : byte - 87;
}

}  // namespace lector
