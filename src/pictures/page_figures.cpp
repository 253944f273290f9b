// The pictures and figures of the page text. Their drawing comes with the pictures and figures;
// until then each call draws nothing and changes no state.
#include "pictures/page_figures.h"

#include "pictures/drawn_figures.h"

namespace lector {

void ShowPageFigure(Reader&, std::uint8_t, int) {}
void DrawPageTwoBanner(Reader&, int, int) {}

}  // namespace lector
