// DrawMessageTable: page figure k, a page-wide frame with two panels: on the right a list of 22
// messages, on the left the table's title and two groups of headings.
#include <string>

#include "book/markup_codes.h"
#include "book/messages.h"
#include "pictures/figure_messages.h"
#include "pictures/figure_recipes.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/page_geometry.h"
#include "render/text_line.h"
#include "render/text_styles.h"

namespace lector {
namespace {

constexpr std::uint8_t kListShadow = 0x16;     // the glyph effect selector of the list
constexpr std::uint8_t kHeadingShadow = 0x17;  // and of the headings

// The text at (x, y) in `style` as this screen selects it.
void DrawMessage(Reader& reader, const std::string& text, int x, int y, int style) {
  SelectTextStyle(reader, style);
  DrawTextLine(reader, x, y, text, reader.text.currentTextStyle, 0, 0);
}

std::string WithShadow(std::uint8_t selector, const std::string& text) {
  return std::string{static_cast<char>(markup::kStyle), static_cast<char>(selector)} + text;
}

// A heading of the left panel, centred on cx − 130 in a style 8 pixels wide per character.
void DrawHeading(Reader& reader, const std::string& message, int y, int style) {
  const int x = reader.screen.centreX - 4 * static_cast<int>(message.size()) - 130;
  DrawMessage(reader, WithShadow(kHeadingShadow, message), x, y, style);
}

}  // namespace

void DrawMessageTable(Reader& reader, int first) {
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  const ColourScheme& c = reader.colours;
  const bool twoColours = TwoColours(c);
  graph::SetFillStyle(g, graph::SolidFill, twoColours ? 0 : 1);
  reader.text.accentColour = 0;
  DrawFrame3D(reader, 4, s.barHeight + 3, s.maxX - 4, s.maxY - s.barHeight - 3, c.lightEdgeColour,
              c.shadowEdgeColour, kFrameDeepBevel | kFrameOutline);
  // The panels are sunk: their edge colours are swapped.
  const int top = s.barHeight + ScaleY(reader, 8) + ScaleY(reader, 8);
  const int bottom = s.maxY - s.barHeight - ScaleY(reader, 8) - ScaleY(reader, 9);
  DrawFrame3D(reader, s.centreX - 300, top, s.centreX + 30, bottom, c.shadowEdgeColour,
              c.lightEdgeColour, kFrameOutline);
  DrawFrame3D(reader, s.centreX + 50, top, s.centreX + 301, bottom, c.shadowEdgeColour,
              c.lightEdgeColour, kFrameOutline);

  graph::SetColor(g, c.colourClass);
  const int pitch = s.maxY <= 200 ? 8 : 12;
  const int lines = ShortScreen(s) ? kTableShortListLines : kTableListLines;
  for (int i = 1; i <= lines; ++i)
    DrawMessage(reader, WithShadow(kListShadow, GetMessage(reader, first + i)), s.centreX + 70,
                22 + i * pitch, 0);

  // The title, centred on cx − 114 in the double-width style.
  const std::string title = GetMessage(reader, first);
  DrawMessage(reader, title, s.centreX - 8 * static_cast<int>(title.size()) - 114,
              ScaleY(reader, 36), 8);

  const int step = s.maxY <= 200 ? 13 : 23;
  for (int i = 1; i <= kTableLowerHeadings; ++i)
    DrawHeading(reader, GetMessage(reader, first + kTableFirstLowerHeading + i),
                ScaleY(reader, 196) + i * step, 11);
  graph::SetColor(g, FigureColour(reader, 10));
  for (int i = 1; i <= kTableUpperHeadings; ++i)
    DrawHeading(reader, GetMessage(reader, first + kTableFirstUpperHeading + i),
                ScaleY(reader, 52) + i * step, 12);
}

}  // namespace lector
