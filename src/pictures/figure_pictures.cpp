// BookPicture, DrawBookPicture, MeasureBookPicture and FigureColour: what the page figures share.
#include "book/messages.h"
#include "pictures/figure_drawing.h"
#include "pictures/figure_recipes.h"
#include "reader/message_numbers.h"
#include "reader/reader.h"

namespace lector {

// Builds calls for the book's pictures and runs them through LoadPicture. The text anchor works in
// both directions: the position goes in before a load and the size fields come out after it. A
// caller must therefore use a measured size before the next load overwrites it, and cannot expect
// an earlier anchor to survive measuring.
PictureCall BookPicture(const Reader& reader, int number, int effect) {
  PictureCall call;
  call.name = reader.directory.bookCode + GetMessage(reader, kMessagePictureSuffix);
  call.pictureNumber = static_cast<std::int16_t>(number);
  call.effect = static_cast<std::int16_t>(effect);
  return call;
}

void DrawBookPicture(Reader& reader, const PictureCall& call, int x, int y) {
  reader.text.anchorX = static_cast<std::int16_t>(x);
  reader.text.anchorY = static_cast<std::int16_t>(y);
  LoadPicture(reader, call);
}

void MeasureBookPicture(Reader& reader, int number) {
  LoadPicture(reader, BookPicture(reader, number, 0));
}

int FigureColour(const Reader& reader, int c) {
  return TwoColours(reader.colours) && c > reader.colours.colourClass ? 1 : c;
}

}  // namespace lector
