// The page-level codes that draw or move things on the page: box marks, positioned text, the
// column settings, and boxes and frames.
#include "book/markup_codes.h"
#include "reader/random.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/page_geometry.h"
#include "render/page_state.h"
#include "render/text_line.h"
#include "render/text_styles.h"

namespace lector {

namespace {

constexpr std::size_t kPositionedTextLength = 80;
constexpr int kHiddenInEnlargedView = 5;  // the quarter of 0xD3 boxes the enlarged view hides

// The colours that the inverted box of "s".."z" takes at random, by Random(100): the bound
// below which each applies, and the colour as a · f + b, f being 1 on page 0.
struct RandomBoxColour {
  int below, a, b;
};
// The first bound above the number wins, so the bounds must rise. A number of 40 falls to the
// entry with bound 53 and gives 3 + 8 = 11 on page 0 and 8 on other pages.
constexpr RandomBoxColour kRandomBoxColours[] = {
    {9, 7, 2},  {19, 1, 3},  {31, 1, 7},  {53, 3, 8},
    {65, 1, 9}, {77, 0, 12}, {89, 0, 13}, {100, 2, 3},
};

int InvertedBoxColour(Reader& reader, const PageState& p) {
  // An accent colour up to 15 is used as it is; the random choice is for larger values.
  if (reader.text.accentColour <= 15) return reader.text.accentColour;
  const int r = Random(reader, 100);
  const int f = p.page == 0 ? 1 : 0;
  for (const RandomBoxColour& c : kRandomBoxColours)
    if (r < c.below) return c.a * f + c.b;
  return 3;
}

// Whether the enlarged view hides what quarter q of the page draws.
bool HiddenQuarter(const Reader& reader, int q) {
  // BoxesAndFrames asks this; PositionedText asks QuarterHidden directly, so the rule for quarter
  // 5 does not apply to its text.
  return (q == kHiddenInEnlargedView && reader.render.focusMode) || QuarterHidden(reader, q);
}

}  // namespace

void BoxMarks(Reader& reader, PageState& p) {
  graph::Graph& g = reader.machine.graph;
  RenderState& r = reader.render;
  MarkupCursor& c = p.cursor;
  if (c.position + 1 >= c.end) return;
  ++c.position;
  const std::uint8_t s = CurrentByte(reader, p);
  const int ln = p.line >= 21 ? p.line - 20 : p.line;
  const bool enlargedTwoColumns = r.focusMode && r.twoColumnPage;
  if (s == 'a') {
    // Remembers the top of the current line. The inverted box of "s".."z" starts there, so "a" has
    // to mark the place first.
    reader.text.anchorY = static_cast<std::int16_t>(r.textTop + (ln - 1) * p.RowHeight());
  } else if (s >= '1' && s <= '8') {
    // Short screens keep the low two bits, so "5" gives 1 and "8" gives 0.
    const int n = ShortScreen(reader.screen) ? (s - '0') & 3 : s - '0';
    if (!enlargedTwoColumns) NestedRectangles(reader, n, ln, r.lineWidth);
  } else if (s >= 's' && s <= 'z') {
    if (enlargedTwoColumns) return;
    NestedRectangles(reader, s - 's', ln, r.lineWidth);
    const int colour = graph::GetColor(g);
    // Drawing a column twice in this mode would undo it. The centre column is therefore drawn once
    // by itself, and the loop starts one pixel to each side.
    graph::SetWriteMode(g, graph::XORPut);
    graph::SetColor(g, InvertedBoxColour(reader, p));
    const int x0 = p.columnCount == 2 ? ColumnX(reader, r.lineWidth, 2, p.column) + r.lineWidth / 2
                                      : reader.screen.centreX;
    const int y0 = reader.text.anchorY, y1 = r.textTop + p.line * p.RowHeight();
    graph::Line(g, x0, y0, x0, y1);
    for (int d = 1; d <= r.lineWidth / 2 + 1; ++d) {
      graph::Line(g, x0 - d, y0, x0 - d, y1);
      graph::Line(g, x0 + d, y0, x0 + d, y1);
    }
    graph::SetColor(g, colour);
    // Left in exclusive-or mode, later drawing would invert the page instead of covering it.
    graph::SetWriteMode(g, graph::CopyPut);
  }
}

void PositionedText(Reader& reader, PageState& p) {
  RenderState& r = reader.render;
  MarkupCursor& c = p.cursor;
  // These seven reads must stay in this order, since each moves the cursor on to the next operand.
  const int q = ReadOperand(reader, c, ',');
  const int align = ReadOperand(reader, c, ',');
  const int xm = ReadOperand(reader, c, ',');
  int x = ReadOperand(reader, c, ',');
  const int ym = ReadOperand(reader, c, ',');
  int y = ReadOperand(reader, c, ',');
  const int style = ReadOperand(reader, c, ',');
  std::string text;
  while (c.position + 1 < c.end) {
    ++c.position;
    const std::uint8_t b = CurrentByte(reader, p);
    if (b == markup::kPositionedTextEnd) {
      // Steps past the end code too, unless the page stops there.
      if (c.position + 1 < c.end) ++c.position;
      break;
    }
    // Characters past the limit are dropped, but reading goes on so that the cursor still finds
    // the end code.
    if (text.size() < kPositionedTextLength) text.push_back(static_cast<char>(b));
  }
  // Tested after the text is read: an earlier return would leave the operands and text to be taken
  // for page content.
  if (QuarterHidden(reader, q) || align < 0 || align > 3) return;

  // x mode 0 takes x as a screen position, as y mode 0 does y; the other modes place it from
  // the column.
  if (xm == 1) x += r.columnLeft;
  if (xm == 2) x += r.columnLeft + r.lineWidth;
  if (xm == 3) x += r.columnLeft + r.lineWidth / 2;
  // Modes 1 to 4 scale y and add a base; any other value leaves it unscaled. Mode 2 counts from
  // near the bottom, so a negative y goes up, and mode 4 from the top of the current line.
  switch (ym) {
    case 1:
      y = ScaleY(reader, y) + r.textTop;
      break;
    case 2:
      y = reader.screen.maxY - r.textTop + ScaleY(reader, y);
      break;
    case 3:
      y = ScaleY(reader, y) + reader.screen.centreY;
      break;
    case 4:
      y = ScaleY(reader, y) + r.textTop + (p.line - 1) * p.RowHeight();
      break;
    default:
      break;
  }

  const int previous = reader.text.currentTextStyle;
  const bool focusMode = r.focusMode;
  // Off while the style is selected and the text measured and drawn. It is put back before the
  // earlier style is selected again, so that selection sees the page's own setting.
  r.focusMode = false;
  SelectTextStyle(reader, style);
  const int w = MarkupTextWidth(reader, text);
  // The width has to be measured in the new style. With x 100 and a width of 40, align 1 starts at
  // 80 and align 2 at 60. Align 3 starts at x and passes a width in 8-pixel characters.
  const int left = align == 1 ? x - w / 2 : align == 2 ? x - w : x;
  DrawTextLine(reader, left, y, text, reader.text.currentTextStyle,
               align == 3 ? r.lineWidth / 8 : 0, 0);
  r.focusMode = focusMode;
  SelectTextStyle(reader, previous);
}

void ColumnSettings(Reader& reader, PageState& p) {
  RenderState& r = reader.render;
  MarkupCursor& c = p.cursor;
  const int m = ReadOperand(reader, c, ',');
  const int n = ReadOperand(reader, c, '.');
  switch (m) {
    case 0:
    case 1:
      p.widthValue = n;
      // widthValue keeps the added 500 while chars drops it: 532 gives 32 characters.
      p.chars = n >= 500 ? n - 500 : n;
      if (m == 1)
        r.columnLeft =
            static_cast<std::int16_t>(ColumnX(reader, p.chars * p.unit, p.columnCount, 1));
      break;
    case 2:
      p.chars = n;
      // Placed as a single column, whatever the page's column count.
      r.columnLeft = static_cast<std::int16_t>(ColumnX(reader, n * p.unit, 1, 1));
      break;
    case 3:
      if (p.widthValue > 500) p.widthValue -= 500;
      break;
    case 4:
      // The test keeps a repeated mode 4 from adding 500 twice.
      if (p.widthValue < 500) p.widthValue += 500;
      break;
    case 5:
      r.columnLeft = static_cast<std::int16_t>(reader.screen.centreX + n);
      break;
    default:
      break;
  }
  // Worked out again in every mode, so the width in pixels always follows chars and unit.
  r.lineWidth = static_cast<std::int16_t>(p.chars * p.unit);
}

void BoxesAndFrames(Reader& reader, PageState& p) {
  graph::Graph& g = reader.machine.graph;
  MarkupCursor& c = p.cursor;
  const int q = ReadOperand(reader, c, ',');
  const int t = ReadOperand(reader, c, ',');
  const int cx = reader.screen.centreX, cy = reader.screen.centreY;
  const int x1 = cx + ReadOperand(reader, c, ',');
  // Only the offset is scaled; the centre is already in screen pixels.
  const int y1 = ScaleY(reader, ReadOperand(reader, c, ',')) + cy;
  const int x2 = cx + ReadOperand(reader, c, ',');
  const int y2 = ScaleY(reader, ReadOperand(reader, c, ',')) + cy;
  // Hidden boxes still read their remaining operands below, so the cursor ends on the closing "."
  // either way.
  const bool hidden = HiddenQuarter(reader, q);
  const int colour = graph::GetColor(g);
  const int penX = graph::GetX(g), penY = graph::GetY(g);
  switch (t) {
    case 0: {
      const int rc = ReadOperand(reader, c, '.');
      if (hidden) break;
      graph::SetColor(g, rc);
      graph::Rectangle(g, x1, y1, x2, y2);
      break;
    }
    case 1:
    case 4: {
      // The two declarations run left to right, which fixes the order of the reads; as arguments
      // of one call they would have no fixed order.
      const int pattern = ReadOperand(reader, c, ','), fc = ReadOperand(reader, c, '.');
      if (hidden) break;
      graph::SetFillStyle(g, pattern, fc);
      graph::Bar(g, x1, y1, x2, y2);
      break;
    }
    case 2:
    case 5: {
      const int pattern = ReadOperand(reader, c, ','), fc = ReadOperand(reader, c, ',');
      const int outline = ReadOperand(reader, c, '.');
      if (hidden) break;
      graph::SetFillStyle(g, pattern, fc);
      // The mask keeps the outline within the screen's colours: with a colourClass of 15, colour
      // 20 becomes 4.
      graph::SetColor(g, outline & reader.colours.colourClass);
      FilledBox(reader, x1, y1, x2, y2);
      break;
    }
    case 3: {
      const int pattern = ReadOperand(reader, c, ','), fc = ReadOperand(reader, c, ',');
      const int light = ReadOperand(reader, c, ','), dark = ReadOperand(reader, c, ',');
      const int style = ReadOperand(reader, c, '.');
      if (hidden) break;
      graph::SetFillStyle(g, pattern, fc);
      DrawFrame3D(reader, x1, y1, x2, y2, light, dark, style);
      break;
    }
    case 6: {
      const int mask = ReadOperand(reader, c, '.');
      if (!hidden) RingFrame(reader, x1, y1, x2, y2, static_cast<std::uint8_t>(mask & 0xFF));
      break;
    }
    case 7:
    case 8:
      // Nothing is drawn, but the operand is read to bring the cursor to the terminator.
      ReadOperand(reader, c, '.');
      break;
    case 9:
    case 10: {
      const int rc = ReadOperand(reader, c, ',');
      ReadOperand(reader, c, '.');
      graph::SetColor(g, rc);
      graph::Rectangle(g, x1, y1, x2, y2);
      break;
    }
    default:
      break;
  }
  graph::SetColor(g, colour);
  // The fill goes back to the scheme's solid colour, not to what was set before the call; colour
  // and pen return to their saved values.
  graph::SetFillStyle(g, graph::SolidFill, reader.colours.fillColour);
  graph::MoveTo(g, penX, penY);
}

}  // namespace lector
