// SetBookmark and AskResume.
#include "tools/bookmark.h"

#include <algorithm>
#include <string>
#include <vector>

#include "book/messages.h"
#include "book/settings_file.h"
#include "reader/message_numbers.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/text_box.h"
#include "render/text_styles.h"

namespace lector {

namespace {

constexpr std::size_t kNoticeLength = 40;
constexpr std::size_t kPageDigits = 4;
constexpr int kPageBoxRight = 80;

bool IsBookPage(const Reader& reader, int page) {
  return page >= 1 && page <= reader.directory.lastPage;
}

// Draws the left end of the title strip again as the page's title drew it: the page-number box
// and after it the star box, blank when the mark is removed. The star box overlaps the title box
// that follows, whose left edge is drawn again next to it.
void RedrawTitleStart(Reader& reader, bool marked) {
  graph::Graph& g = reader.machine.graph;
  const ColourScheme& c = reader.colours;
  const bool twoColour = TwoColours(c);
  SetMenuColours(reader);
  const int colour = twoColour ? 0 : 11;
  graph::SetColor(g, colour);
  const int style = ShortScreen(reader.screen) ? 13 : 5;
  const std::string number = std::to_string(reader.state.currentPage).substr(0, kPageDigits);
  DrawTextBox(reader, GetMessage(reader, kMessagePageLabel) + number, 0, 0, kPageBoxRight,
              EdgeColours(c, colour), style, HAnchor::left, VAnchor::top);
  DrawTextBox(reader, marked ? "*" : " ", reader.text.anchorX - 1, 0, 0, EdgeColours(c, colour),
              style, HAnchor::left, VAnchor::top);
  const int x = reader.text.anchorX, y = reader.text.anchorY;
  graph::SetColor(g, c.paperColour);
  graph::Line(g, x - 2, 0, x - 2, y);
  graph::SetColor(g, twoColour ? 0 : c.lightEdgeColour);
  graph::Line(g, x - 1, 1, x - 1, y - 3);
  graph::Line(g, x, 2, x, y - 4);
}

}  // namespace

void SetBookmark(Reader& reader, std::int16_t page) {
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  const std::int16_t style = reader.text.currentTextStyle;
  SelectTextStyle(reader, 2);
  const bool marking = IsBookPage(reader, page);
  if (!marking && page != kNoBookmark) {
    SelectTextStyle(reader, style);
    return;
  }
  const int colour = graph::GetColor(g);
  graph::SetColor(g, TwoColours(reader.colours) ? 0 : 11);
  std::string text = GetMessage(reader, marking ? kMessageMarked : kMessageUnmarked);
  text.resize(std::min(text.size(), kNoticeLength));
  graph::SetTextJustify(g, graph::LeftText, graph::CenterText);
  const int w = MarkupTextWidth(reader, text);
  const int x1 = s.centreX - w / 2 - 10, y1 = s.centreY - s.lineHeight - 3;
  const int x2 = s.centreX + w / 2 + 10, y2 = s.centreY + s.lineHeight + 5;
  // The pointer goes first, so that the saved screen and what is put back hold none of it.
  HidePointer(reader);
  std::vector<std::uint8_t> under(graph::ImageSize(g, x1, y1, x2, y2));
  graph::GetImage(g, x1, y1, x2, y2, under);
  FilledBox(reader, x1, y1, x2, y2);
  CentreText(reader, text, 0, s.centreY, s.centreX);
  graph::SetTextJustify(g, graph::LeftText, graph::TopText);
  reader.state.bookmarkPage = page;
  // The notice shows only while the box is drawn: the screen under it comes back at once.
  graph::PutImage(g, x1, y1, under, graph::CopyPut);
  // Only the strip of a book page has the page-number box that the star follows.
  if (IsBookPage(reader, reader.state.currentPage)) RedrawTitleStart(reader, marking);
  graph::SetColor(g, colour);
  ShowPointer(reader);
  SelectTextStyle(reader, style);
}

std::int16_t AskResume(Reader& reader) {
  const std::int16_t stored = ReadBookmark(reader);
  reader.state.bookmarkPage = kNoBookmark;
  if (!IsBookPage(reader, stored)) return -1;
  reader.state.bookmarkPage = stored;
  const std::uint8_t key =
      reader.hooks.askKey ? reader.hooks.askKey(reader, GetMessage(reader, kMessageResume)) : 0;
  return key == 'S' || key == 's' ? stored : std::int16_t{-1};
}

}  // namespace lector
