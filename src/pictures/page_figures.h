// The pictures and figures that the text of a page calls up: a picture record at a point
// (markup 0x93), the picture box (0x92), the prepared page figures (0x91), the title card of a
// two-column page (0xF0) and the banner of page 2. The page renderer reads all their operands
// and calls these; the figures' recipes are in figure_recipes.h and drawn_figures.h.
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
// Prepared figure `letter` with number n; the graphics cursor is put back afterwards.
void ShowPageFigure(Reader& reader, std::uint8_t letter, int n);
// The title card's operands: A, B, P and L as the text gives them, the column, then E, F, X, Y
// and T.
struct TitleCardOperands {
  int a = 0;            // the title's message
  int b = 0;            // the right heading's message, which also chooses the ornaments beside it
  int p = 0;            // the picture (10 is picture 1)
  int l = 0;            // the left heading's message
  int columnX = 0;      // `ColumnLeft`
  int columnWidth = 0;  // `LineWidth`
  int e = 0, f = 0;     // the offset of the title's shadow; 0 in either draws none
  int x = 0, y = 0;     // where the picture goes, from the column and the top
  int t = 0;            // the picture's effect, less 110
};

void DrawTitleCard(Reader& reader, const TitleCardOperands& card);
// The banner of page 2 with its left edge at x and its top at y.
void DrawPageTwoBanner(Reader& reader, int x, int y);

}  // namespace lector
