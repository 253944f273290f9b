// The lines of a page: collecting the output line, the search hit's marks, the end of a source
// line with the column overflow and the enlarged view's split, and the centred lines.
#include <algorithm>

#include "book/chapter.h"
#include "book/markup_codes.h"
#include "book/messages.h"
#include "reader/reader.h"
#include "render/page_geometry.h"
#include "render/page_renderer.h"
#include "render/page_state.h"
#include "render/text_box.h"
#include "render/text_line.h"
#include "render/text_styles.h"

namespace lector {

namespace {

// Collects output text and puts finished lines on the screen. Bytes gather in the page state's
// lineBuffer until EndOfLine takes them at a carriage return, while CentredLine gathers the rest
// of its own line at once. In the enlarged view EndOfLine may cut a line into two rows, and
// DrawPageLine shows only rows of the focused quarter. MarkSearchHit has to run before each text
// byte is appended, because it counts the hit down call by call across lines.
constexpr int kHalfLine = 32;  // characters of a half line in the enlarged view
// Halves that together have at most this many characters go back onto one row.
constexpr std::size_t kJoinedLine = 36;

// Where the enlarged view puts its rows: the step between rows and the offset of the first.
struct EnlargedRows {
  int step, offset;
};

// With maxY 479 the ten rows are 44 apart, the last starting at 9 * 44 + 10 = 406 below the bar.
EnlargedRows RowsOfScreen(const Reader& reader) {
  const int maxY = reader.screen.maxY;
  if (maxY > 400) return {44, 10};
  if (maxY > 200) return {31, -5};
  return {16, 5};
}

// EndOfLine sets chars to 32 when it splits a page, so split pages pass this test as well.
bool EnlargedOn(const Reader& reader, const PageState& p) {
  return reader.render.focusMode && !p.singleColumnPage && p.chars == kHalfLine;
}

// Draws one line of the page, or in the enlarged view only the lines of the quarter shown.
void DrawPageLine(Reader& reader, PageState& p, const std::string& text, int just, int r) {
  graph::Graph& g = reader.machine.graph;
  const RenderState& rs = reader.render;
  if (!EnlargedOn(reader, p)) {
    DrawTextLine(reader, graph::GetX(g), graph::GetY(g), text, reader.text.currentTextStyle, just,
                 0);
    return;
  }
  // The column is judged by its left edge, so columnLeft must be up to date before a line is
  // drawn.
  const bool columnShown = rs.focusColumn == 1 ? rs.columnLeft < reader.screen.centreX
                                               : rs.columnLeft > reader.screen.centreX;
  if (p.line < rs.focusLine || p.line >= rs.focusLine + 10 || !columnShown) return;
  const EnlargedRows rows = RowsOfScreen(reader);
  DrawTextLine(reader, 70,
               ((p.line - 1 + r) % 10) * rows.step + reader.screen.barHeight + rows.offset, text,
               kEnlargedStyle, just, 0);
  if (p.line == 1 || p.line == 11) DrawEnlargedPanel(reader, p.columns == 1);
}

}  // namespace

std::string SplitEnlargedLine(std::string& line, std::size_t h) {
  // With h = 0 the test below would read before the start of the string.
  if (h == 0 || line.size() <= h) return {};
  const auto breaks = [&](std::size_t at) {
    return line[at - 1] == ' ' || static_cast<std::uint8_t>(line[at - 1]) == markup::kSoftHyphen;
  };
  std::size_t cut = 0;
  if (breaks(h)) {
    cut = h;
  } else {
    // With "abc def ghi" and h = 6, distance 2 finds spaces at 4 and 8; the left one wins, giving
    // "abc" and "def ghi".
    for (std::size_t d = 1; cut == 0 && (d < h || h + d <= line.size()); ++d) {
      if (d < h && breaks(h - d))
        cut = h - d;
      else if (h + d <= line.size() && breaks(h + d))
        cut = h + d;
    }
  }
  if (cut == 0) return {};
  std::string rest = line.substr(cut);
  if (line[cut - 1] == ' ') {
    line.resize(cut - 1);
  } else {
    line[cut - 1] = '-';
    line.resize(cut);
  }
  return rest;
}

std::uint8_t CurrentByte(const Reader& reader, const PageState& page) {
  return TextByteAt(reader, page.cursor.key, page.cursor.position);
}

void AppendToLine(PageState& page, std::string_view bytes) {
  // The min keeps the unsigned subtraction from wrapping if the buffer is already over the limit.
  const std::size_t room = kOutputLineLength - std::min(kOutputLineLength, page.lineBuffer.size());
  page.lineBuffer.append(bytes.substr(0, room));
}

// A hit of 3 characters at offset 100 writes its opening marks there and counts 2, 1, 0 over
// offsets 100 to 102; the call at 103 sees 0, writes the closing mark and returns to -1.
void MarkSearchHit(Reader& reader, PageState& page, std::size_t p) {
  const SearchState& s = reader.search;
  if (page.highlightCount == 0) {
    AppendToLine(page, std::string(1, static_cast<char>(markup::kHighlightOff)));
    page.highlightCount = -1;
  }
  if (s.searchHighlightLength > 0 && s.searchHitOffset != 0 && p == s.searchHitOffset) {
    AppendToLine(page, std::string{static_cast<char>(markup::kHighlightOn),
                                   static_cast<char>(markup::kUnderline)});
    page.highlightCount = s.searchHighlightLength;
  }
  if (page.highlightCount > 0) {
    // The soft hyphen itself was counted, so the byte after it goes free and hyphens do not
    // shorten the highlight.
    if (reader.render.prevSoftHyphen)
      reader.render.prevSoftHyphen = false;
    else
      --page.highlightCount;
  }
}

void EndOfLine(Reader& reader, PageState& p) {
  graph::Graph& g = reader.machine.graph;
  RenderState& r = reader.render;
  if (p.line > p.maxLines && p.column < p.columnCount) {
    ++p.column;
    r.columnLeft = static_cast<std::int16_t>(ColumnX(reader, r.lineWidth, p.columnCount, p.column));
    graph::MoveTo(g, r.columnLeft, r.textTop);
    p.line = 1;
  } else {
    // A line feed changes only the height, so the pen is brought back to the column's left edge
    // here.
    graph::MoveTo(g, r.columnLeft, graph::GetY(g));
  }

  int just = p.widthValue;
  std::string line = std::move(p.lineBuffer);
  // A moved-from string has no guaranteed content, so it is emptied explicitly.
  p.lineBuffer.clear();
  std::string rest;
  const bool split = p.columns == 1 && !p.singleColumnPage && r.focusMode;
  if (split) {
    const int width = p.widthValue > 499 ? p.widthValue - 500 : p.widthValue;
    // A width value of 564 gives 64 and a cut near character 32. The max stops a negative width
    // from turning into a huge unsigned position.
    rest = SplitEnlargedLine(line, static_cast<std::size_t>(std::max(width / 2, 0)));
    r.columnLeft = static_cast<std::int16_t>(ColumnX(reader, kHalfLine * p.unit, 2, p.column));
    graph::MoveTo(g, r.columnLeft, graph::GetY(g));
    // CentredLine and QuarterHidden read this flag, so from here on they treat the split page as
    // having quarters.
    r.twoColumnPage = true;
    p.chars = kHalfLine;
  }

  for (int pass = 1; pass <= (split ? 2 : 1); ++pass) {
    if (pass == 2) {
      // Without a second half a blank is drawn, so a split page spends two rows on each source
      // line.
      line = rest.empty() ? std::string(" ") : rest;
      graph::MoveTo(g, graph::GetX(g), graph::GetY(g) + p.RowHeight());
    }
    if (EndsParagraph(reader, p.cursor.key, p.cursor.position)) just = 0;
    if (split && pass == 1) {
      // A first half is set to 32 characters even at a paragraph's end, since the second pass
      // carries the loose end; an uncut last line keeps 0.
      just = rest.empty() ? std::min(just, kHalfLine) : kHalfLine;
      if (line.size() + rest.size() <= kJoinedLine) {
        if (!rest.empty()) line += " " + rest;
        rest.clear();
      }
    }
    // A half too long for the row is held to 32 characters, even at the end of a paragraph.
    if (r.focusMode && p.columns == 1 && (line.size() > kHalfLine || rest.size() > kHalfLine))
      just = kHalfLine;
    DrawPageLine(reader, p, line, just, pass == 2 ? 1 : 0);
    if (pass == 2) {
      ++p.line;
      if (p.line == 20) {
        p.line = r.focusColumn == 1 ? -2 : 0;
        r.columnLeft = static_cast<std::int16_t>(ColumnX(reader, kHalfLine * p.unit, 2, 2));
        // One row above the top, so that the next line feed brings the pen to textTop.
        graph::MoveTo(g, r.columnLeft, r.textTop - p.RowHeight());
        p.column = 2;
      }
    }
  }
}

void CentredLine(Reader& reader, PageState& p, std::uint8_t b) {
  // In the middle of a line the code counts as an ordinary character.
  if (!p.lineBuffer.empty()) {
    AppendToLine(p, std::string(1, static_cast<char>(b)));
    p.atLineStart = false;
    reader.render.prevSoftHyphen = false;
    return;
  }
  const RenderState& r = reader.render;
  const int centre = b == markup::kCentre
                         ? ColumnX(reader, r.lineWidth, p.columnCount, p.column) + r.lineWidth / 2
                         : reader.screen.centreX;
  MarkupCursor& c = p.cursor;
  // Stops on the byte before the carriage return, so the main loop still meets the return and ends
  // the line.
  while (c.position + 1 < c.end &&
         TextByteAt(reader, c.key, c.position + 1) != markup::kCarriageReturn) {
    ++c.position;
    // The main loop does not see these bytes, so the hit is counted here.
    MarkSearchHit(reader, p, c.position);
    const std::uint8_t next = CurrentByte(reader, p);
    if (next == markup::kMessage)
      AppendToLine(p, GetMessage(reader, ReadOperand(reader, c, '.')));
    else if (next != markup::kPageEndLine)
      AppendToLine(p, std::string(1, static_cast<char>(next)));
  }
  std::string text = std::move(p.lineBuffer);
  p.lineBuffer.clear();
  // The closing mark is written only before the byte after the hit, so a hit reaching the end of
  // this text would stay open without this.
  const std::size_t open = text.rfind(static_cast<char>(markup::kHighlightOn));
  if (open != std::string::npos &&
      text.find(static_cast<char>(markup::kHighlightOff), open) == std::string::npos)
    text.push_back(static_cast<char>(markup::kHighlightOff));

  graph::Graph& g = reader.machine.graph;
  if (r.focusMode && r.twoColumnPage) {
    const int quarter = (p.column == 1 ? 1 : 3) + (p.line >= 11 ? 1 : 0);
    if (b != markup::kCentre || QuarterHidden(reader, quarter)) return;
    DrawTextLine(reader, 70,
                 ((p.line - 1) % 10) * (reader.screen.maxY / 12) + reader.screen.barHeight - 5,
                 text, kEnlargedStyle, text.size() > kHalfLine ? kHalfLine : 0, 0);
    return;
  }
  CentreText(reader, text, 0, graph::GetY(g), centre);
}

}  // namespace lector
