// DrawTextLine: the justification of a line and the walk over its bytes.
#include <algorithm>
#include <vector>

#include "book/markup_codes.h"
#include "reader/reader.h"
#include "render/decorations.h"
#include "render/line_state.h"
#include "render/text_colour_table.h"
#include "render/text_line.h"

namespace lector {
namespace {

// A code 28 with a style digit as the line's first byte selects that style before the line is
// measured (outside the enlarged view).
void SelectLeadingStyle(Reader& reader, LineState& line) {
  // The code and its digit stay in the text. The walk meets them again and acts on them there,
  // which is needed because Justify puts the call's style back once it has measured.
  if (line.At(0) != markup::kLineStyle || reader.render.focusMode || line.text.size() < 2) return;
  const std::uint8_t selector = line.At(1);
  const bool digit = selector >= '0' && selector <= '9';
  if (!digit && !(selector >= 'a' && selector <= 'c')) return;
  int style = HexDigitValue(selector);
  // The letters 'a' to 'c' stand for styles 10 to 12, so on a short screen the selectors '7', 'b'
  // and 'c' are all measured as style 0.
  if (ShortScreen(reader.screen) && (style == 7 || style == 11 || style == 12)) style = 0;
  line.style = style;
  SelectTextStyle(reader, style, graph::HorizDir, style == 1 ? 1 : graph::UserCharSize);
}

// Measures the line for justification in the style in force and widens it in the call's style.
void Justify(Reader& reader, LineState& line, int callStyle, int width) {
  // The width counts characters, and the advance is that of the call's style even when a leading
  // code chose another: 32 characters at an advance of 8 give a target of 256 pixels.
  const int target = width * line.metrics.advance;
  const int measured = MarkupTextWidth(reader, line.text);
  line.style = callStyle;
  SelectTextStyle(reader, callStyle, graph::HorizDir, graph::UserCharSize);
  // A line wider than its target gives a negative difference, so the extra room can be negative
  // and narrow the spaces. The call also rewrites some spaces in the text, so it must come after
  // the measuring.
  line.extra = WidenSpaces(line.text, target - measured);
}

// A character with its bold copy and underline, as ink of the line's run.
void DrawInkedCharacter(Reader& reader, LineState& line, std::uint8_t c) {
  graph::Graph& g = reader.machine.graph;
  // The run number is set only around the character and put back to 0, so that whatever is drawn
  // next is not logged under this line's run.
  g.inkLog.run = line.inkRun;
  DrawLineCharacter(reader, line, c);
  g.inkLog.run = 0;
}

void MovePen(graph::Graph& g, int dx, int dy) {
  graph::MoveTo(g, graph::GetX(g) + dx, graph::GetY(g) + dy);
}

// Code 0xDA; in the enlarged view of a 32-character column the letter spans twice the line
// height, and an enlarged line is fitted again around the letter's room.
void InitialLetterOfLine(Reader& reader, LineState& line) {
  const RenderState& r = reader.render;
  const std::int16_t lineHeight = reader.screen.lineHeight;
  // The doubled height is lent to DrawInitialLetter through the shared screen metrics, so it must
  // be put back straight after the call, before anything else reads the line height.
  if (r.focusMode && r.lineWidth == 256 && r.twoColumnPage)
    reader.screen.lineHeight = static_cast<std::int16_t>(2 * lineHeight);
  DrawInitialLetter(reader, line);
  reader.screen.lineHeight = lineHeight;
  if (line.enlarged && line.style == 1)
    line.metrics = FitEnlargedLine(reader, line.text, line.width);
}

// Acts on the code at the line's position. Returns false when the code ends the line.
bool ActOnByte(Reader& reader, LineState& line) {
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  // The walk reads the byte at the line's position again after this returns, so each case steers
  // it by what it leaves there: 0 draws nothing and takes no room, a space moves the pen by the
  // advance and the extra room, and a byte above the space is drawn. A case that consumes operands
  // moves the position, so the index kept here may then be behind it.
  const std::size_t at = line.position;
  const std::uint8_t b = line.At(at);
  const int penY = graph::GetY(g);
  const auto rule = [&](int y) { graph::Line(g, line.x, y, line.x + reader.render.lineWidth, y); };
  switch (b) {
    case markup::kExtraPixel:
      // WidenSpaces puts this code in place of a space. One pixel is added here, and turning the
      // byte back into a space lets the walk add the usual advance and extra room.
      MovePen(g, 1, 0);
      line.Set(at, ' ');
      break;
    case markup::kEmblem:
      DrawEmblem(reader, line);
      break;
    case markup::kPenHome:
      graph::MoveTo(g, line.x, reader.render.textTop);
      break;
    case markup::kLink:
      OpenLink(reader, line);
      break;
    case markup::kBold:
      if (TwoColours(reader.colours)) line.bold = true;
      break;
    case markup::kItalic:
      // Styles 1 and 2 show italics as bold; the others get effect 1, which slants bitmap glyphs.
      if (line.style == 1 || line.style == 2)
        line.bold = true;
      else
        line.effect = 1;
      break;
    case markup::kPlain:
      line.bold = false;
      line.darkColours = false;
      line.effect = 0;
      graph::SetColor(g, reader.colours.inkColour);
      if (line.linkOpen) CloseLink(reader, line);
      break;
    case markup::kYellow:
    case markup::kGreen:
    case markup::kCyan:
    case markup::kBlue:
    case markup::kRed:
    case markup::kMagenta:
    case markup::kWhite:
    case markup::kGrey:
      if (!TwoColours(reader.colours)) {
        const auto& set = line.darkColours ? kDarkTextColours : kBrightTextColours;
        // The colour is found by distance from the first code, so the eight colour codes must stay
        // consecutive and both tables must keep their order.
        graph::SetColor(g, set[static_cast<std::size_t>(b - markup::kYellow)]);
      }
      break;
    case markup::kStyle:
    case markup::kLineStyle:
      SwitchLineStyle(reader, line);
      break;
    case markup::kDark:
      line.darkColours = true;
      line.Set(at, 0);
      break;
    case markup::kSoftHyphen:
      if (!reader.render.focusMode) line.Set(at, 0);
      break;
    case markup::kRule:
      // The rule runs at mid-line: the middle row of an odd line height.
      rule(penY + line.metrics.baseline + s.lineHeight / 2);
      line.Set(at, 0);
      break;
    case markup::kOrnament:
    case markup::kOrnament2:
    case markup::kBar:
      DrawOrnament(reader, line);
      break;
    case markup::kAccent:
      // The accent colour's digit follows; neither byte is drawn nor takes room.
      if (at + 1 < line.text.size()) {
        reader.text.accentColour = static_cast<std::int16_t>(HexDigitValue(line.At(at + 1)));
        line.Set(at + 1, 0);
      }
      line.Set(at, 0);
      break;
    case markup::kTee:
      if (reader.render.focusMode && reader.render.twoColumnPage) {
        line.Set(at, 'T');
      } else {
        // The glyph does not move the pen; the space left in its place does that when the walk
        // reads it.
        DrawGlyph(reader, graph::GetX(g), penY + line.metrics.baseline, 195, 0, 0);
        line.Set(at, ' ');
      }
      break;
    case markup::kHeadingBox:
      DrawHeadingBox(reader, line);
      line.savedColour = graph::GetColor(g);
      return false;
    case markup::kUp3:
    case markup::kDown3:
      // This pair moves the pen only on screens that are not short, and the pair that moves by 2
      // only on short ones, so a text can carry both and each screen obeys one.
      if (!ShortScreen(s)) MovePen(g, 0, b == markup::kUp3 ? -3 : 3);
      line.Set(at, 0);
      break;
    case markup::kHighlightOn:
      if (TwoColours(reader.colours)) {
        line.underline = true;
      } else {
        line.savedColour = graph::GetColor(g);
        graph::SetColor(g, 14);
      }
      line.Set(at, 0);
      break;
    case markup::kDoubleRule: {
      const int lh = s.lineHeight;
      // With a line height of 16 the two rules fall 11 and 13 rows below the pen; with 8 they fall
      // 6 and 7 rows below it and touch.
      rule(penY + lh / 2 + lh / 8 + 1);
      rule(penY + lh / 2 + lh / 4 + 1);
      line.Set(at, 0);
      break;
    }
    case markup::kUnderline:
      line.underline = true;
      line.Set(at, 0);
      break;
    case markup::kHighlightOff:
      // Without an earlier highlight in the line, this is the colour that was current when the
      // line began.
      if (!TwoColours(reader.colours)) graph::SetColor(g, line.savedColour);
      line.underline = false;
      line.Set(at, 0);
      break;
    case markup::kInitial:
      InitialLetterOfLine(reader, line);
      break;
    case markup::kBand:
    case markup::kBandLine:
    case markup::kBandFill:
    case markup::kBandBoth:
      DrawBand(reader, line);
      break;
    case markup::kBandEnd:
      line.inkRun = graph::StartInkRun(g);  // the text after a band is a run of its own
      line.Set(at, 0);
      break;
    case markup::kUp2:
    case markup::kDown2:
      if (ShortScreen(s)) MovePen(g, 0, b == markup::kUp2 ? -2 : 2);
      line.Set(at, 0);
      break;
    case markup::kFullStop:
      line.Set(at, '.');
      break;
    default:
      break;
  }
  return true;
}

}  // namespace

// Shares the difference among the listed spaces. With 23 pixels and 5 spaces each space gets 4
// more through the return value, and the 3 left over go one each to the first, the last and the
// second space.
int WidenSpaces(std::string& text, int difference) {
  std::vector<std::size_t> spaces;
  for (std::size_t i = 0; i < text.size() && spaces.size() < kMaxListedSpaces; ++i)
    if (text[i] == ' ') spaces.push_back(i);
  if (spaces.empty()) return 0;
  const int n = static_cast<int>(spaces.size());
  const auto last = static_cast<std::uint8_t>(text.back());
  // After an end mark or a full stop code the even share is dropped, but the remainder is still
  // handed out: the 23 pixels above would add only 3.
  const int extra = last != markup::kEndMark && last != markup::kFullStop ? difference / n : 0;
  int remainder = difference % n;
  std::size_t left = 0, right = spaces.size() - 1;
  // The remainder is always smaller than the number of spaces, so the two ends never meet on the
  // same one. A negative remainder skips the loop.
  while (remainder > 0) {
    text[spaces[left++]] = static_cast<char>(markup::kExtraPixel);
    if (--remainder > 0) {
      text[spaces[right--]] = static_cast<char>(markup::kExtraPixel);
      --remainder;
    }
  }
  return extra;
}

// DrawBand asks this too, and leaves out its coloured fill in that view.
bool EnlargedTwoColumns(const Reader& reader) {
  return reader.render.focusMode && reader.render.twoColumnPage;
}

void DrawTextLine(Reader& reader, int x, int y, std::string_view text, int style, int width,
                  int effect) {
  graph::Graph& g = reader.machine.graph;
  LineState line;
  // The walk overwrites bytes as it goes, so it works on its own copy, cut to the longest line
  // allowed.
  line.text = std::string(text.substr(0, std::min(text.size(), kMaxLineLength)));
  line.x = x;
  line.width = width;
  line.effect = effect;
  line.enlarged = style == kEnlargedStyle;
  if (line.enlarged) {
    line.metrics = FitEnlargedLine(reader, line.text, width);
    style = 1;
  } else {
    line.metrics = StyleMetrics(reader, style);
  }
  line.style = line.previousStyle = style;
  line.inkRun = graph::StartInkRun(g);
  graph::MoveTo(g, x, y);
  line.savedColour = graph::GetColor(g);
  SelectLeadingStyle(reader, line);
  // Widths above 500 mean no justification, like 0. The line's state keeps the width as passed,
  // for fitting an enlarged line again.
  if (width > 500) width = 0;
  if (width > 0) Justify(reader, line, style, width);
  // WidenSpaces looks only at the last byte; this also catches a full stop code just before it.
  // Single pixels already placed in the text remain.
  const std::size_t size = line.text.size();
  if (size > 0 && (line.At(size - 1) == markup::kFullStop ||
                   (size > 1 && line.At(size - 2) == markup::kFullStop)))
    line.extra = 0;

  for (line.position = 0; line.position < line.text.size(); ++line.position) {
    if (!ActOnByte(reader, line)) break;
    const std::uint8_t c = line.At(line.position);
    if (c == ' ')
      MovePen(g, line.metrics.advance + line.extra, 0);
    else if (c > ' ')
      DrawInkedCharacter(reader, line, c);
  }
  // The test is on the style in force when the walk ends, which a code in the line may have
  // changed.
  if (line.style == 1) RestoreDefaultUserSize(reader);
}

}  // namespace lector
