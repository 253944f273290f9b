// ShowIndexList: the book's index as a framed menu at the right of the screen.
#include <algorithm>
#include <string>

#include "book/markup_codes.h"
#include "book/messages.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/text_box.h"
#include "render/text_line.h"
#include "render/text_styles.h"
#include "tools/lists.h"

namespace lector {

namespace {

constexpr int kIndexMenuMode = 4;

}  // namespace

void ShowIndexList(Reader& reader, std::int16_t first, std::int16_t last) {
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  const ColourScheme& c = reader.colours;
  const int rowHeight = ShortScreen(s) ? 8 : 10;
  HidePointer(reader);
  reader.state.menuMode = kIndexMenuMode;
  reader.render.links.next = 1;
  SetMenuColours(reader);
  const int colour = graph::GetColor(g);
  const std::int16_t style = reader.text.currentTextStyle;
  SelectTextStyle(reader, 0);

  int widest = 0;
  for (int m = first; m <= last; ++m)
    widest = std::max<int>(widest, MarkupTextWidth(reader, GetMessage(reader, m)));
  // Style 0 is 8 pixels a character: the items are padded to one character more than the widest.
  const std::size_t columns = static_cast<std::size_t>(widest / 8);
  const int width = widest + 16;
  const int left = s.maxX - width - 10;
  const int top = reader.render.textTop;
  DrawFrame3D(reader, left, top, left + width, top + (last - first + 2) * rowHeight,
              c.lightEdgeColour, c.shadowEdgeColour, 0);

  for (int m = first; m <= last; ++m) {
    graph::SetColor(g, colour);
    // Each message opens its link; the padding keeps the spaces inside it, so that every entry
    // is highlighted across the list.
    std::string item = GetMessage(reader, m);
    if (item.size() < columns + 1) item.resize(columns + 1, ' ');
    item.push_back(static_cast<char>(markup::kPlain));
    CentreText(reader, item, 0, top + (m - first) * rowHeight, left + width / 2);
  }

  SelectTextStyle(reader, style);
  StartLinkSelection(reader, reader.render.menuSelection[kIndexMenuMode], kIndexMenuMode);
  ShowPointer(reader);
}

}  // namespace lector
