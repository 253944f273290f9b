// Selecting a text style, with the substitutions of small screens, and the default text
// metrics of the stroked fonts.
#include "reader/reader.h"
#include "render/text_styles.h"

namespace lector {

// Selects the text style in force and sets the sizes of the stroked fonts. SelectTextStyle records
// the style after substitution in currentTextStyle and gives the library the matching font; a
// negative style turns into a huge unsigned number and is refused like 100 and up.
// SetDefaultTextMetrics borrows the small font to find lineHeight, then selects the recorded style
// again.
void SelectTextStyle(Reader& reader, int style, int direction, int size) {
  if (static_cast<unsigned>(style) >= 100) return;
  const bool smallScreen = ShortScreen(reader.screen);
  // Comes before the small-screen test, so that 9 becomes 7 and, on a short screen, then 0.
  if (style == 9) style = 7;
  if (smallScreen && (style == 7 || style == 11 || style == 12)) style = 0;
  reader.text.currentTextStyle = static_cast<std::int16_t>(style);
  graph::Graph& g = reader.machine.graph;
  if (style == 4) {
    graph::SetTextStyle(g, graph::SmallFont, graph::HorizDir, 4);
    return;
  }
  graph::SetTextStyle(g, style == 1 || style == 2 ? style : graph::DefaultFont, direction, size);
}

void RestoreDefaultUserSize(Reader& reader) {
  const UserCharSize& s = reader.text.defaultUserSize;
  graph::SetUserCharSize(reader.machine.graph, s.multX, s.divX, s.multY, s.divY);
}

void SetDefaultTextMetrics(Reader& reader) {
  const int maxY = reader.screen.maxY;
  reader.text.defaultUserSize = {14, 10, maxY > 400 ? 18 : maxY > 200 ? 16 : 10, 10};
  RestoreDefaultUserSize(reader);
  graph::Graph& g = reader.machine.graph;
  // The user size is set before this, because on the shortest screens TextHeight measures "T" with
  // it.
  graph::SetTextStyle(g, graph::SmallFont, graph::HorizDir, graph::UserCharSize);
  const int lineHeight = maxY > 400 ? 16 + 4 : maxY > 200 ? 15 : graph::TextHeight(g, "T");
  reader.screen.lineHeight = static_cast<std::int16_t>(lineHeight);
  SelectTextStyle(reader, reader.text.currentTextStyle, graph::HorizDir, graph::UserCharSize);
}

}  // namespace lector
