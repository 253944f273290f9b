// The decorations that line-level codes draw into a line instead of characters: emblems, the
// small ornaments, box-drawing characters, the heading box, bands behind text and large initial
// letters. Each works at the pen with the line's metrics, consumes its operand bytes by moving
// the line's position onto the last of them, and turns bytes into 0, spaces or fillers so that
// the rest of the walk leaves the right room. Each restores the colour, fill and line style it
// changes.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;
struct LineState;

// Code 3 and its selector: a 20 × 9 emblem (a flag or a globe) on colour screens, an empty cell
// on two-colour screens.
void DrawEmblem(Reader& reader, LineState& line);

// Codes 127, 0x9D and 0xFE: a small ornament; the code becomes a space.
void DrawOrnament(Reader& reader, LineState& line);

// A box-drawing character c (178..239) drawn with lines in an 8-pixel cell at (x, y), y being
// the line's top plus the baseline; the pen moves 8 pixels right.
void DrawBoxChar(Reader& reader, int x, int y, int c);

// Code 0xC7: the heading after the first 0xCC or 0xC7 of the line, stretched into a framed band
// across the page. The walk of the line ends with it.
void DrawHeadingBox(Reader& reader, LineState& line);

// Codes 0xE0, 0xE2, 0xE4 and 0xE8 with their colour digit: a filled or outlined band behind the
// text up to the next 0xE1.
void DrawBand(Reader& reader, LineState& line);

// Code 0xDA with its letter and six hex digits: a large initial letter over the lines around.
void DrawInitialLetter(Reader& reader, LineState& line);

}  // namespace lector
