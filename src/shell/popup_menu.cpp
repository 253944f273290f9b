// PopupMenu and PopupList: the popup lists of a grid menu, one group of the loaded chapter's
// messages for each grid entry (book/popup_groups.h).
#include <algorithm>
#include <string>
#include <vector>

#include "book/markup_codes.h"
#include "book/messages.h"
#include "book/popup_groups.h"
#include "platform/console/console.h"
#include "reader/keyboard.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/saved_drawing.h"
#include "render/text_line.h"
#include "shell/selection.h"

namespace lector {

namespace {

constexpr int kPopupFill = 3;
// Beyond this many lines a 200-line screen takes the small stroked font at a reduced size.
constexpr int kLongList = 23;

// The text of popup line c: its group marker dropped, and in the stroked style the tee (which
// that font lacks) written as the letter T.
std::string PopupLine(const Reader& reader, int c, bool stroked) {
  std::string text = GetMessage(reader, reader.messages.messageCount + c);
  if (!text.empty() && static_cast<std::uint8_t>(text[0]) == markup::kListStart) text.erase(0, 1);
  if (stroked) std::replace(text.begin(), text.end(), static_cast<char>(markup::kTee), 'T');
  return text;
}

// The text settings of the graphics library and the reader, put back when the popup closes.
struct SavedText {
  explicit SavedText(Reader& r)
      : reader(r),
        settings(r.machine.graph.text),
        size(r.machine.graph.userSize),
        style(r.text.currentTextStyle),
        penX(graph::GetX(r.machine.graph)),
        penY(graph::GetY(r.machine.graph)) {}
  void Restore() const {
    graph::Graph& g = reader.machine.graph;
    graph::SetUserCharSize(g, size.multX, size.divX, size.multY, size.divY);
    graph::SetTextStyle(g, settings.font, settings.direction, settings.charSize);
    graph::SetTextJustify(g, settings.horiz, settings.vert);
    reader.text.currentTextStyle = style;
    graph::MoveTo(g, penX, penY);
  }
  Reader& reader;
  graph::TextSettings settings;
  graph::UserSize size;
  std::int16_t style;
  int penX, penY;
};

}  // namespace

void PopupMenu(Reader& reader, int i) {
  const std::vector<int> starts = PopupGroupStarts(reader);
  // Group i runs from its start to the line before the next group (or the end line).
  if (i < 1 || static_cast<std::size_t>(i) >= starts.size()) return;
  const int first = starts[static_cast<std::size_t>(i) - 1];
  const int last = starts[static_cast<std::size_t>(i)] - 1;
  if (last < first) return;
  PopupList(reader, first, last);
}

void PopupList(Reader& reader, int first, int last) {
  Machine& m = reader.machine;
  graph::Graph& g = m.graph;
  const ScreenMetrics& s = reader.screen;
  HidePointer(reader);
  const SavedText text(reader);
  const SavedDrawing drawing(g);
  int lineStep = !ShortScreen(s) ? 10 : 8, rowHeight = 5, style = 5;
  std::size_t longest = 0;
  for (int c = first; c <= last; ++c)
    longest = std::max(longest, GetMessage(reader, reader.messages.messageCount + c).size());
  const int half = static_cast<int>(longest) * 6 / 2 + 6;
  const int x1 = s.centreX - half, x2 = s.centreX + half;
  if (ShortScreen(s) && last - first > kLongList) {
    graph::SetTextStyle(g, graph::SmallFont, graph::HorizDir, graph::UserCharSize);
    graph::SetUserCharSize(g, 1, 1, 19, 20);
    graph::SetTextStyle(g, graph::SmallFont, graph::HorizDir, graph::UserCharSize);
    lineStep = 7;
    rowHeight = 4;
    style = 2;
  }
  const int n = last - first + 2;
  const int y1 = std::max(0, s.centreY - n * rowHeight);
  const int y2 = std::min<int>(s.maxY, s.centreY + n * rowHeight);
  std::vector<std::uint8_t> under(graph::ImageSize(g, x1, y1, x2, y2));
  graph::GetImage(g, x1, y1, x2, y2, under);

  graph::SetColor(g, 0);
  graph::SetFillStyle(g, graph::SolidFill, kPopupFill);
  graph::Bar(g, x1, y1, x2, y2);
  graph::Rectangle(g, x1, y1, x2, y2);
  graph::SetFillStyle(g, graph::SolidFill, reader.colours.fillColour);
  const int top = (y2 - y1 - n * lineStep) / 2;
  for (int c = first; c <= last; ++c)
    DrawTextLine(reader, x1 + 10, y1 + top + (c - first) * lineStep,
                 PopupLine(reader, c, style == 2), style, s.maxX, 0);
  drawing.Restore();
  text.Restore();
  ShowPointer(reader);

  // A button still down from the click that opened the list must be let go first.
  WaitForButtonsUp(reader);
  while (!console::KeyPressed(m) && PollMouse(reader).buttons == 0) {
  }
  FlushKeys(reader);

  HidePointer(reader);
  graph::PutImage(g, x1, y1, under, graph::CopyPut);
  ShowPointer(reader);
}

}  // namespace lector
