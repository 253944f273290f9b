// FigureDrawing: the bracket around a figure's drawing.
#include "pictures/figure_drawing.h"

#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/text_styles.h"

namespace lector {

// Construction copies the drawing state before it hides the pointer, and End puts that state back
// before it shows the pointer again. No destructor calls End, so each path out of a figure's
// drawing has to call it, or the pointer stays hidden and the figure's settings stay in force.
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

}  // namespace lector
