// The pictures and figures that the text of a page calls up: a picture record at a point
// (markup 0x93), the picture box (0x92), the prepared page figures (0x91), the title card of a
// two-column page (0xF0) and the banner of page 2. The page renderer reads all their operands
// and calls these; what each of them draws belongs to the pictures and figures, and until those
// are built they draw nothing.
#pragma once

#include <cstdint>
#include <string>

#include "pictures/picture_box.h"

namespace lector {

struct Reader;

// The arguments of a picture drawn from a record, in their order after the file name; x and y
// are `AnchorX`/`AnchorY`, which the call leaves holding the picture's width and height fields.
struct PictureCall {
  std::string name;  // the file that holds the record
  bool centred = false;
  bool halveOn200 = false;
  bool directPut = false;
  bool invert = false;
  bool clearBackground = false;
  std::uint8_t frameBits = 0;  // 0, or the ring mask of RingFrame
  std::int16_t ink = 0;
  std::int16_t paper = 0;
  std::int16_t effect = 0;
  std::uint8_t bufferMode = 0;
  std::int16_t putMode = 0;
  std::int16_t displayClass = 0;
  std::int16_t quarter = 0;
  std::int16_t pictureNumber = 0;
  bool hasCaption = false;
};

void LoadPicture(Reader& reader, const PictureCall& call);
// Prepared figure `letter` with number n; the graphics cursor is the caller's to put back.
void ShowPageFigure(Reader& reader, std::uint8_t letter, int n);
// The title card: the operands A, B, P, L of the text, the column's x and width, then E, F, X,
// Y and T.
void DrawTitleCard(Reader& reader, int a, int b, int p, int l, int columnX, int columnWidth, int e,
                   int f, int x, int y, int t);
void DrawPageTwoBanner(Reader& reader, int x, int y);

}  // namespace lector
