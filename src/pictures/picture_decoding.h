// The decoded picture in the picture buffer and the work done on it: its size fields, the strips
// of its rows, the caption behind the pixels, halving for 200-line screens, keeping one plane of
// a four-plane picture, and the pixel-by-pixel reveal effects.
//
// Rows hold one strip of B = ceil(W / 8) bytes (a 1-bit picture) or four strips, strip k being
// colour bit k (a four-plane picture); bit 7 of a byte is the leftmost of its eight pixels.
#pragma once

#include <cstddef>
#include <cstdint>

#include "reader/picture_state.h"

namespace lector {

struct Reader;

constexpr std::size_t kPictureHeaderBytes = 4;

std::uint16_t WidthField(const PictureState& p);
std::uint16_t HeightField(const PictureState& p);
// B: the bytes of one strip.
std::size_t StripBytes(const PictureState& p);
// Stops the run with a read error naming `what` unless the decoded bytes hold the header and
// the rows that a picture of `planes` strips per row needs (rows = the height field + 1).
void RequirePictureRows(const PictureState& p, int planes, const char* what);

// `workText` := the bytes behind the pixels of a picture of `planes` strips per row, each
// complemented, up to the stored byte 13 or the end of the decoded data; at most 80.
void ReadPictureCaption(PictureState& p, int planes);
// Keeps rows 1, 3, 5, … of the rows of `planes` strips that begin at byte 4, moving them (and
// the two spare bytes behind the last) to the front; the height field then counts those rows.
void HalvePictureRows(PictureState& p, int planes);
// Turns a four-plane picture into the 1-bit picture of strip k (0..3); on screens of 200 lines
// or fewer of every second row only, halving the height field.
void ExtractPicturePlane(Reader& reader, PictureState& p, int k);

// Draws the buffer pixel by pixel at (x, y) in the order of `effect`, in a viewport of the
// picture's rectangle; see picture_effects.cpp for the orders.
void DrawPictureEffect(Reader& reader, int x, int y, bool invert, bool clear, int ink, int paper,
                       int effect);

}  // namespace lector
