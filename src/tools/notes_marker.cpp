// DrawNotesMarker.
#include "tools/notes_marker.h"

#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/saved_drawing.h"
#include "render/text_line.h"
#include "render/text_styles.h"

namespace lector {

namespace {

constexpr int kMarkerWidth = 30, kMarkerHeight = 22;
constexpr int kMarkerPaper = 15;
constexpr int kMarkerTextStyle = 5;

}  // namespace

void DrawNotesMarker(Reader& reader, int x, int y) {
  graph::Graph& g = reader.machine.graph;
  const SavedDrawing saved(g);
  // The text below is drawn in a style of its own, so the current one is kept here to be selected
  // again at the end.
  const std::int16_t style = reader.text.currentTextStyle;
  // The pointer stays hidden until the last stroke, so that it and the mark do not overwrite each
  // other.
  HidePointer(reader);
  graph::SetFillStyle(g, graph::SolidFill, kMarkerPaper);
  graph::SetColor(g, !TwoColours(reader.colours) ? 6 : 0);
  // Takes two corners, not a size: at (100, 50) the box runs to (130, 72). The pencil and text
  // keep fixed offsets from the first.
  FilledBox(reader, x, y, x + kMarkerWidth, y + kMarkerHeight);
  // The pencil: its body, its point and the end of its cap.
  graph::SetColor(g, 0);
  graph::Line(g, x + 11, y + 6, x + 15, y + 2);
  graph::Line(g, x + 3, y + 14, x + 7, y + 10);
  graph::Line(g, x + 15, y + 2, x + 16, y + 3);
  graph::Line(g, x + 15, y + 2, x + 13, y + 2);
  DrawTextLine(reader, x + 17, y + 5, "F5", kMarkerTextStyle, 0, 0);
  SelectTextStyle(reader, style);
  saved.Restore();
  ShowPointer(reader);
}

}  // namespace lector
