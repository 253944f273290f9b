// DrawTitleCard: the title card of markup code 0xF0, a framed heading either side, the big title
// in the polygon alphabet with its shadow, the emblems beside the right heading and a picture.
#include <cmath>
#include <optional>
#include <string>

#include "book/markup_codes.h"
#include "book/messages.h"
#include "pictures/drawn_figures.h"
#include "pictures/figure_drawing.h"
#include "pictures/figure_messages.h"
#include "pictures/page_figures.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/page_geometry.h"
#include "render/text_box.h"
#include "render/text_line.h"
#include "render/text_styles.h"

namespace lector {
namespace {

constexpr int kTitleAccent = 6;
constexpr std::uint8_t kShadowEffect = 0x17;  // the glyph effect of a two-pixel shadow
constexpr int kHeadingTextColour = 11;
constexpr int kHeadingStyle = 0;
constexpr int kTitleFill = 9;
constexpr int kLetterGap = 2;
constexpr int kFirstPlaneEffect = 110;
// Picture 7 moves the title left; picture 11 is nudged by screen class and framed by lines on
// tall screens.
constexpr int kInsetPicture = 7;
constexpr int kFramedPicture = 11;
constexpr int kEmblemWidth = 20;

// The heading's text: message n with the shadow effect, then plain text, cyan and a filler.
std::string HeadingText(const Reader& reader, int n) {
  std::string text{static_cast<char>(markup::kStyle), static_cast<char>(kShadowEffect)};
  text += GetMessage(reader, n);
  text += {static_cast<char>(markup::kPlain), static_cast<char>(markup::kCyan),
           static_cast<char>(markup::kFiller)};
  return text;
}

// The emblem that the right heading's message chooses for its sides.
std::optional<char> EmblemOf(int heading) {
  switch (heading) {
    case 69:
      return '1';
    case 72:
      return '2';
    case 75:
      return '5';
    case 176:
      return 'B';
    case 73:
      return 'i';
    default:
      return std::nullopt;
  }
}

// An emblem with its top-left at (x, y) (a globe one line higher), drawn as the line code that
// asks for it.
void DrawEmblemAt(Reader& reader, int x, int y, char selector) {
  const int style = reader.text.currentTextStyle;
  const std::string code{static_cast<char>(markup::kEmblem), selector};
  DrawTextLine(reader, x, y - 1 - StyleMetrics(reader, style).baseline, code, style, 0, 0);
}

// Picture 11 on screens of more than 400 lines: a bevel edge and a rule at its left.
void FramePictureEleven(Reader& reader) {
  graph::Graph& g = reader.machine.graph;
  const ColourScheme& c = reader.colours;
  graph::SetColor(g, c.lightEdgeColour);
  graph::Line(g, 298, 90, 298, 130);
  graph::SetColor(g, c.shadowEdgeColour);
  graph::Line(g, 297, 90, 297, 130);
  graph::SetColor(g, c.fillColour);
  graph::Line(g, 230, 116, 296, 116);
  graph::Line(g, 230, 115, 296, 115);
}

}  // namespace

void DrawTitleCard(Reader& reader, const TitleCardOperands& card) {
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  const ColourScheme& c = reader.colours;
  const FigureDrawing figure(reader);
  reader.text.accentColour = kTitleAccent;
  const int top = reader.render.textTop;
  const int y6 = top + 6 * s.lineHeight;
  const int left = card.columnX, leftEnd = card.columnX + card.columnWidth;
  const int right = s.maxX - card.columnX - card.columnWidth, rightEnd = s.maxX - card.columnX;
  const int light = c.lightEdgeColour, dark = c.shadowEdgeColour;

  DrawFrame3D(reader, left, top + 7, leftEnd, y6 - 3, light, dark, kFrameEngraved);
  DrawFrame3D(reader, right, top + 7, rightEnd, y6 - 3, light, dark, kFrameEngraved);
  const BoxColours heading = EdgeColours(c, kHeadingTextColour);
  DrawTextBox(reader, HeadingText(reader, card.l), left, y6 - 2, leftEnd, heading, kHeadingStyle,
              HAnchor::left, VAnchor::top);
  DrawTextBox(reader, HeadingText(reader, card.b), right, y6 - 2, rightEnd, heading, kHeadingStyle,
              HAnchor::left, VAnchor::top);
  const int yb = reader.text.anchorY - 1;
  DrawFrame3D(reader, left, yb, rightEnd, s.maxY - top, light, dark, kFrameEngraved);
  DrawFrame3D(reader, leftEnd + 1, top + 7, right - 1, yb - 1, light, dark, kFrameEngraved);

  graph::SetTextJustify(g, graph::LeftText, graph::CenterText);
  const int inset = card.p == kInsetPicture ? 10 : 0;
  const int x1 = left - inset + 28, x2 = leftEnd - inset - 90;
  const int y1 = top + ScaleY(reader, 36), y2 = top + ScaleY(reader, 66);
  const std::string title = GetMessage(reader, card.a);
  if (!TwoColours(c)) {
    graph::SetColor(g, 0);
    graph::SetFillStyle(g, graph::SolidFill, kTitleFill);
    DrawOutlineText(reader, title, x1, y1, x2, y2, kLetterGap, card.e, card.f);
  }
  graph::SetColor(g, TwoColours(c) ? 0 : 15);
  DrawOutlineText(reader, title, x1, y1, x2, y2, kLetterGap, 0, 0);

  graph::SetFillStyle(g, graph::SolidFill, c.fillColour);
  graph::SetColor(g, c.inkColour);
  if (const std::optional<char> emblem = EmblemOf(card.b); emblem && !TwoColours(c)) {
    const int mx = s.maxX - card.columnX - card.columnWidth / 2;
    const int hw = MarkupTextWidth(reader, GetMessage(reader, card.b)) / 2;
    DrawEmblemAt(reader, mx - hw - 35 - kEmblemWidth, y6 + 2, *emblem);
    DrawEmblemAt(reader, mx + hw + 35, y6 + 2, *emblem);
  }

  const int number = TitleCardPicture(card.p);
  int y = top + ScaleY(reader, card.y);
  const bool tallScreen = s.maxY > 400;
  if (number == kFramedPicture && reader.state.graphDriver == graph::HercMono) y += 1;
  if (number == kFramedPicture && tallScreen) y -= 4;
  PictureCall picture = BookPicture(reader, number);
  picture.directPut = true;
  picture.effect = static_cast<std::int16_t>(card.t + kFirstPlaneEffect);
  DrawBookPicture(reader, picture, left + card.x + 215, y);
  if (number == kFramedPicture && tallScreen) FramePictureEleven(reader);
  figure.End();
}

}  // namespace lector
