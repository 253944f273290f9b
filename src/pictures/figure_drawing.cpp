// FigureDrawing, FigureColour and BookPicture.
#include "pictures/figure_drawing.h"

#include "book/messages.h"
#include "reader/message_numbers.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/text_styles.h"

namespace lector {

FigureDrawing::FigureDrawing(Reader& reader)
    : reader_(reader),
      drawing_(reader.machine.graph),
      writeMode_(reader.machine.graph.writeMode),
      textStyle_(reader.text.currentTextStyle),
      text_(graph::GetTextSettings(reader.machine.graph)),
      penX_(graph::GetX(reader.machine.graph)),
      penY_(graph::GetY(reader.machine.graph)) {
  HidePointer(reader);
}

void FigureDrawing::End() const {
  graph::Graph& g = reader_.machine.graph;
  SelectTextStyle(reader_, textStyle_, text_.direction, text_.charSize);
  graph::SetTextJustify(g, text_.horiz, text_.vert);
  graph::SetWriteMode(g, writeMode_);
  drawing_.Restore();
  graph::MoveTo(g, penX_, penY_);
  ShowPointer(reader_);
}

int FigureColour(const Reader& reader, int c) {
  return TwoColours(reader.colours) && c > 1 ? 1 : c;
}

PictureCall BookPicture(const Reader& reader, int number) {
  PictureCall call;
  call.name = reader.directory.bookCode + GetMessage(reader, kMessagePictureSuffix);
  call.pictureNumber = static_cast<std::int16_t>(number);
  return call;
}

}  // namespace lector
