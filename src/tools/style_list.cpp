// ShowStyleList: samples of the text styles that the book pages can be read in.
#include <algorithm>
#include <string>

#include "book/messages.h"
#include "reader/message_numbers.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/style_choices.h"
#include "render/text_box.h"
#include "render/text_line.h"
#include "render/text_styles.h"
#include "tools/lists.h"

namespace lector {

namespace {

constexpr int kStyleMenuMode = 20;
// Above 500 characters DrawTextLine does not widen the line.
constexpr int kNoWidening = 1000;

}  // namespace

void ShowStyleList(Reader& reader) {
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  const ColourScheme& c = reader.colours;
  HidePointer(reader);
  const int colour = graph::GetColor(g);
  const std::int16_t style = reader.text.currentTextStyle;
  const int rowHeight = ShortScreen(s) ? 15 : 20;
  const int textColour = TwoColours(c) ? 0 : 15;

  graph::SetFillStyle(g, graph::SolidFill, c.fillColour);
  DrawFrame3D(reader, s.centreX - 310, s.centreY - 80, s.centreX + 310, s.centreY + 6 * rowHeight,
              c.lightEdgeColour, c.shadowEdgeColour, kFrameEngraved);
  graph::SetColor(g, textColour);
  // The heading rests on the frame's top edge.
  DrawTextBox(reader, GetMessage(reader, kMessageStyleHeading), s.centreX - 310, s.centreY - 81,
              s.centreX + 310, EdgeColours(c, textColour), 0, HAnchor::left, VAnchor::bottom);

  SelectTextStyle(reader, 2);
  reader.render.links.next = 1;
  const std::string sample = GetMessage(reader, kMessageStyleSample);
  const int x = s.centreX - MarkupTextWidth(reader, sample) / 2;
  for (std::size_t i = 0; i < kStyleChoices.size(); ++i) {
    DrawTextLine(reader, x, (static_cast<int>(i) - 3) * rowHeight + s.centreY, sample,
                 kStyleChoices[i], kNoWidening, 0);
    graph::SetColor(g, textColour);
  }

  const auto at = std::find(kStyleChoices.begin(), kStyleChoices.end(), style);
  const int initial =
      at == kStyleChoices.end() ? 1 : static_cast<int>(at - kStyleChoices.begin()) + 1;
  StartLinkSelection(reader, initial, kStyleMenuMode);
  // Entry i chooses the i-th style of the tables: the targets above the last page say so.
  RenderState& r = reader.render;
  for (int i = 1; i <= r.entryCount; ++i)
    r.links.target[static_cast<std::size_t>(i)] =
        static_cast<std::int16_t>(reader.directory.lastPage + i);

  reader.hooks.markToolbarNotDrawn(reader);
  SelectTextStyle(reader, style);
  graph::SetColor(g, colour);
  ShowPointer(reader);
}

}  // namespace lector
