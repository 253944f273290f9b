// CentreText and DrawTextBox.
#include "render/text_box.h"

#include <string>

#include "book/markup_codes.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/text_line.h"
#include "render/text_styles.h"

namespace lector {

namespace {

// The height of the text of a box in the style: the bitmap styles have fixed
// cells.
int BoxTextHeight(Reader& reader, int style) {
  // Styles not listed here are measured in the font in force, so the caller must have selected the
  // style first.
  switch (style) {
    case 0:
    case 3:
    case 5:
    case 6:
    case 10:
      return 8;
    case 7:
    case 8:
    case 9:
    case 12:
      return 14;
    case 11:
      return 12;
    case 13:
      return 6;
    default:
      return graph::TextHeight(reader.machine.graph, "T");
  }
}

// How far below the box's top the text line starts.
int BoxTextOffset(int style) {
  switch (style) {
    case 0:
    case 3:
    case 6:
    case 10:
      return 6;
    case 2:
    case 7:
    case 8:
    case 9:
    case 12:
      return 8;
    case 11:
      return 7;
    default:
      return 5;
  }
}

struct BoxEdges {
  int left, right, top, bottom;
};

// Turns an anchor point into box edges, with 8 rows added to the text height. In style 0 the text
// " OK " is 32 wide and 8 high; centred and middled on (100, 50) it gets left 84, right 116, top
// 42 and bottom 58.
BoxEdges Edges(int x, int y, int x2, int w, int th, HAnchor hAnchor, VAnchor vAnchor) {
  BoxEdges e{};
  switch (hAnchor) {
    case HAnchor::centre:
      e.left = x - w / 2;
      e.right = x + w / 2;
      break;
    case HAnchor::right:
      e.left = x - w;
      e.right = x;
      break;
    case HAnchor::left:
      e.left = x;
      // Only the left anchor heeds x2, and 0 stands for no fixed edge.
      e.right = x2 != 0 ? x2 : x + w;
  }
  switch (vAnchor) {
    case VAnchor::middle:
      e.top = y - th / 2 - 4;
      e.bottom = y + th / 2 + 4;
      break;
    case VAnchor::bottom:
      e.top = y - th - 8;
      e.bottom = y;
      break;
    case VAnchor::top:
      e.top = y;
      e.bottom = y + th + 8;
  }
  return e;
}

}  // namespace

void CentreText(Reader& reader, std::string_view text, int line, int y, int cx) {
  graph::Graph& g = reader.machine.graph;
  // Kept even for a text without a leading selector, since codes inside the line can leave another
  // style in force after DrawTextLine.
  const int style = reader.text.currentTextStyle;
  const graph::TextSettings settings = graph::GetTextSettings(g);
  if (text.size() >= 2 && text[0] == markup::kStyle) {
    const auto selector = static_cast<std::uint8_t>(text[1]);
    if ((selector >= '0' && selector <= '9') || (selector >= 'a' && selector <= 'f'))
      SelectTextStyle(reader, HexDigitValue(selector));
  }
  // Measured only now, because MarkupTextWidth goes by the style just selected; the two selector
  // bytes add nothing to the width.
  const int w = MarkupTextWidth(reader, text);
  DrawTextLine(reader, cx - w / 2, y + line * reader.screen.lineHeight, text,
               reader.text.currentTextStyle, 0, 0);
  SelectTextStyle(reader, style, settings.direction, settings.charSize);
}

void DrawTextBox(Reader& reader, std::string_view text, int x, int y, int x2, BoxColours colours,
                 int textStyle, HAnchor hAnchor, VAnchor vAnchor) {
  graph::Graph& g = reader.machine.graph;
  const graph::FillSettings fill = graph::GetFillSettings(g);
  const int style = reader.text.currentTextStyle;
  const int colour = graph::GetColor(g);
  // The height and the width below are measured in the style in force, so the selection comes
  // before them.
  SelectTextStyle(reader, textStyle);
  graph::SetTextJustify(g, graph::LeftText, graph::CenterText);

  const int th = BoxTextHeight(reader, textStyle);
  const std::string padded = std::string(" ").append(text).append(" ");
  const int w = MarkupTextWidth(reader, padded);
  BoxEdges e = Edges(x, y, x2, w, th, hAnchor, vAnchor);
  // Trimmed before the anchors are worked out, so that they follow the final edges.
  if (textStyle == 5 || textStyle == 13) --e.right;
  if (textStyle == 5) --e.bottom;

  TextStyleState& t = reader.text;
  // A left-anchored box from 10 to 42 leaves 44, a screen column; the centre case leaves a
  // distance instead, 16 for a width of 32.
  t.anchorX = static_cast<std::int16_t>(hAnchor == HAnchor::centre  ? w / 2
                                        : hAnchor == HAnchor::right ? e.left - 1
                                                                    : e.right + 2);
  t.anchorY = static_cast<std::int16_t>(textStyle == 13              ? e.top + 12
                                        : vAnchor == VAnchor::middle ? (e.bottom - e.top) / 2
                                        : vAnchor == VAnchor::bottom ? e.top - 1
                                                                     : e.bottom + 2);

  // A style 13 box spans 14 rows. In the upper half its frame runs from top - 1 to top + 9, in the
  // lower half from top + 1 to top + 12.
  const bool upper = e.top < reader.screen.centreY;
  if (textStyle == 13) {
    if (upper)
      DrawFrame3D(reader, e.left, e.top - 1, e.right, e.bottom - 5, colours.light, colours.dark, 0);
    else
      DrawFrame3D(reader, e.left, e.top + 1, e.right, e.bottom - 2, colours.light, colours.dark, 0);
  } else {
    DrawFrame3D(reader, e.left, e.top, e.right, e.bottom, colours.light, colours.dark, 0);
  }

  // With two colours a fill of 0 gives text colour 1 and a fill of 1 gives 0, so the text stands
  // out from its ground.
  graph::SetColor(g, TwoColours(reader.colours) ? (fill.colour + 1) & 1 : colours.text);
  graph::NoteMeasuredBox(g, graph::NextInkRun(g), {e.left, e.top, e.right, e.bottom});
  // Taken from the box and not from the text, so a label in a box widened by x2 is still centred.
  // Edges 84 and 116 give 101.
  const int cx = (e.right - e.left) / 2 + e.left + 1;
  if (textStyle == 13) {
    CentreText(reader, padded, 0, e.top + (upper ? 2 : 4), cx);
    if (upper) {
      graph::SetColor(g, reader.colours.paperColour);
      // This row is also bottom - 5, the last row of the frame, so the paper colour runs over it
      // across the whole screen.
      graph::Line(g, 0, e.top + 9, reader.screen.maxX, e.top + 9);
    }
  } else {
    CentreText(reader, padded, 0, e.top + BoxTextOffset(textStyle), cx);
  }

  SelectTextStyle(reader, style);
  // Left and top are set outright, not read back, so callers get this pair whatever was in force
  // before.
  graph::SetTextJustify(g, graph::LeftText, graph::TopText);
  graph::SetColor(g, colour);
  graph::SetFillStyle(g, fill.pattern, fill.colour);
}

}  // namespace lector
