// What the page figures and the drawn figures share: the bracket around their drawing (the
// pointer hidden, the drawing settings given back), the colours they ask for on two-colour
// screens, rounding, and a picture of the book's picture file.
#pragma once

#include <cmath>

#include "pictures/page_figures.h"
#include "platform/graph/graph.h"
#include "render/saved_drawing.h"

namespace lector {

struct Reader;

// Hides the pointer and keeps the colour, fill, line style, write mode, text style, text
// justification and pen; End gives them all back and shows the pointer (pairs nest).
class FigureDrawing {
 public:
  explicit FigureDrawing(Reader& reader);
  void End() const;

 private:
  Reader& reader_;
  SavedDrawing drawing_;
  int writeMode_;
  int textStyle_;
  graph::TextSettings text_;
  int penX_, penY_;
};

// The colour c as a figure draws it: a colour above GetMaxColor on a two-colour screen is 1
// there, rather than the library's masking of it to its lowest bit.
int FigureColour(const Reader& reader, int c);

// Pascal's Round: halves away from 0.
inline int Round(double v) {
  return static_cast<int>(std::lround(v));
}

// A call of picture `number` of the book's picture file (the book code followed by its picture
// suffix message) with `effect`, freed after it; every other argument 0 or false.
PictureCall BookPicture(const Reader& reader, int number, int effect = 0);
// Loads and draws the call at (x, y); AnchorX/AnchorY are left holding the size fields.
void DrawBookPicture(Reader& reader, const PictureCall& call, int x, int y);
// Measures picture `number`: AnchorX/AnchorY hold its width and height fields afterwards.
void MeasureBookPicture(Reader& reader, int number);

}  // namespace lector
