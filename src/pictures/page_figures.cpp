// The pictures and figures of the page text. Their drawing comes with the pictures and figures;
// until then each call draws nothing and changes no state.
#include "pictures/page_figures.h"

#include "pictures/drawn_figures.h"

namespace lector {

void DrawTitleCard(Reader&, const TitleCardOperands&) {}
void DrawRosetteFigure(Reader&, int, int, int, int) {}
void DrawLabelledDiagram(Reader&) {}

}  // namespace lector
