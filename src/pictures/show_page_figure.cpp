// ShowPageFigure: the prepared figure that a page asks for by letter, drawn with the pointer
// hidden and with the pen, colour, fill and text style put back afterwards.
#include "pictures/drawn_figures.h"
#include "pictures/figure_drawing.h"
#include "pictures/figure_recipes.h"
#include "pictures/placement_table.h"
#include "reader/reader.h"

namespace lector {
namespace {

void DrawFigure(Reader& reader, std::uint8_t letter, int n) {
  for (const PlacedFigure& f : kPlacedFigures) {
    if (f.letter != letter) continue;
    if (TwoColours(reader.colours))
      ShowPicturePlacement(reader, f.placement, f.twoColourPicture, f.twoColourEffect);
    else
      ShowPicturePlacement(reader, f.placement, f.picture, f.effect);
    return;
  }
  const int base = reader.messages.messageCount;
  const RenderState& r = reader.render;
  switch (letter) {
    case '6':
      DrawFramedPicture(reader, n);
      break;
    case 'k':
      DrawMessageTable(reader, base + n);
      break;
    case 'b':
      DrawTitledPanel(reader, base + n);
      break;
    case 'm':
      DrawLabelledDiagram(reader);
      break;
    case 'o':
      DrawCentredPicture17(reader);
      break;
    case 'e':
      DrawRosetteFigure(reader, base + n - 1, r.columnLeft + 16, r.textTop, r.lineWidth);
      break;
    case 'f':
      DrawLightPage(reader, n);
      break;
    case 'n':
      DrawGreyPicture(reader, n);
      break;
    case 'q':
      DrawPictureUnderTopLine(reader);
      break;
    default:
      break;
  }
}

}  // namespace

void ShowPageFigure(Reader& reader, std::uint8_t letter, int n) {
  const FigureDrawing drawing(reader);
  DrawFigure(reader, letter, n);
  // A tall picture may cover the toolbar strip (on 200 lines it fills the screen): the next
  // drawing of the strip draws it whole.
  reader.hooks.markToolbarNotDrawn(reader);
  drawing.End();
}

}  // namespace lector
