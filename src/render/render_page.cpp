// RenderPage: the start of a page, the main loop with its interruption test, and the action on
// each byte of the page.
#include "render/page_renderer.h"

#include "book/chapter.h"
#include "book/markup_codes.h"
#include "book/messages.h"
#include "reader/reader.h"
#include "render/page_geometry.h"
#include "render/page_interrupt.h"
#include "render/page_state.h"
#include "render/text_styles.h"

namespace lector {

namespace {

// Sets up the page state and the page's globals from the page's bytes and the section's layout.
PageState StartPage(Reader& reader, std::int16_t page, int widthValue, int columns) {
  RenderState& r = reader.render;
  const PageBounds bounds = GoToPage(reader, page);
  PageState p;
  p.page = page;
  // Looked up after GoToPage, by the chapter that is loaded then.
  p.cursor.key =
      reader.directory.chapterKeyTable[static_cast<std::size_t>(reader.state.loadedChapter)];
  p.cursor.position = bounds.pageStart;
  // An end of 0 becomes 1, with which the main loop stops before its first byte.
  p.cursor.end = bounds.pageEnd == 0 ? 1 : bounds.pageEnd;
  // Kept so that AbortPage can select this style again when drawing stops halfway.
  r.pageStyle = reader.text.currentTextStyle;
  r.links.next = 1;
  p.unit = MarkupTextWidth(reader, "imao") / 4;
  p.cursor.lineStep = reader.screen.lineHeight;
  p.widthValue = widthValue;
  // 564 means 64 characters; widthValue keeps the 500 for the lines drawn later.
  p.chars = widthValue >= 500 ? widthValue - 500 : widthValue;

  const PageHeader header = ReadPageHeader(reader, p.cursor.key, bounds.pageStart, p.cursor.end);
  if (header.titleCard) {
    // Together with 36 characters this keeps a title card out of the enlarged layout, although it
    // has two columns.
    p.singleColumnPage = true;
    columns = 2;
    r.focusColumn = 1;
    r.focusLine = 1;
    p.chars = 36;
  }
  p.columns = columns;
  p.columnCount = columns;
  if (columns == 0) {
    // ColumnX needs a real column count. The flag set below tells this page from one with columns
    // = 1, which EndOfLine may split.
    p.columnCount = 1;
    p.singleColumnPage = true;
  }
  r.lineWidth = static_cast<std::int16_t>(p.chars * p.unit);
  // A single column of text starts as false here; EndOfLine sets the flag when it splits the page.
  r.twoColumnPage = p.chars == 32 && !p.singleColumnPage;
  r.columnLeft = static_cast<std::int16_t>(ColumnX(reader, r.lineWidth, p.columnCount, 1));
  // A header with a line count brings its own row height and text top. Otherwise textTop keeps the
  // value already in the render state, such as the one set by DrawPageTitle.
  if (header.lineCount) {
    p.cursor.position = header.textStart;
    p.maxLines = header.maxLines;
    p.cursor.lineStep = header.rowHeight;
    r.textTop = static_cast<std::int16_t>(header.textTop);
  } else {
    SetDefaultTextMetrics(reader);
  }
  graph::MoveTo(reader.machine.graph, r.columnLeft, r.textTop);
  return p;
}

// 12: the top of the next column, or of the last column again.
void NextColumn(Reader& reader, PageState& p) {
  RenderState& r = reader.render;
  if (p.column < p.columnCount) {
    ++p.column;
    r.columnLeft = static_cast<std::int16_t>(ColumnX(reader, r.lineWidth, p.columnCount, p.column));
  }
  graph::MoveTo(reader.machine.graph, r.columnLeft, r.textTop);
  p.line = 1;
}

// Moves the position forward while the byte after it is not `stop`, within the page.
void SkipBefore(Reader& reader, PageState& p, std::uint8_t stop) {
  MarkupCursor& c = p.cursor;
  while (c.position + 1 < c.end && TextByteAt(reader, c.key, c.position + 1) != stop) ++c.position;
}

// A code's handler leaves the position on the last byte it used, because RenderPage adds one
// afterwards. Bytes without a case of their own are text and wait in lineBuffer for a carriage
// return.
void ActOnByte(Reader& reader, PageState& p, std::uint8_t b) {
  graph::Graph& g = reader.machine.graph;
  MarkupCursor& c = p.cursor;
  switch (b) {
    case markup::kMessage:
      AppendToLine(p, GetMessage(reader, ReadOperand(reader, c, '.')));
      return;
    case markup::kIndent:
      AppendToLine(p, std::string(3, static_cast<char>(markup::kFiller)));
      return;
    case markup::kLineFeed:
      graph::MoveTo(g, graph::GetX(g), graph::GetY(g) + p.RowHeight());
      ++p.line;
      // From here until the next text byte, spaces are stored as fillers.
      p.atLineStart = true;
      return;
    case markup::kNextColumn:
      NextColumn(reader, p);
      return;
    case markup::kCarriageReturn:
      EndOfLine(reader, p);
      return;
    case markup::kIf:
      if (DisplayConditionHolds(reader, ReadOperand(reader, c, '.'))) ReadOperand(reader, c, '.');
      return;
    case markup::kSpace:
      AppendToLine(
          p, std::string(1, static_cast<char>(p.atLineStart ? markup::kFiller : markup::kSpace)));
      return;
    case markup::kBoxMark:
      BoxMarks(reader, p);
      return;
    case markup::kFigure:
      PageFigureCode(reader, p);
      return;
    case markup::kPictureBox:
      PictureBoxCode(reader, p);
      return;
    case markup::kPicture:
      PictureCode(reader, p);
      return;
    case markup::kCentre:
    case markup::kCentreScreen:
      CentredLine(reader, p, b);
      return;
    case markup::kPositionedText:
      PositionedText(reader, p);
      return;
    case markup::kRgb: {
      // The declarations are evaluated from left to right, which keeps the operands in order. They
      // are read on every driver, since unread ones would be drawn as text.
      const int n = ReadOperand(reader, c, ','), red = ReadOperand(reader, c, ',');
      const int green = ReadOperand(reader, c, ','), blue = ReadOperand(reader, c, '.');
      if (reader.state.graphDriver == graph::VGA) graph::SetRGBPalette(g, n, red, green, blue);
      return;
    }
    case markup::kPalette: {
      const int n = ReadOperand(reader, c, ','), value = ReadOperand(reader, c, '.');
      if (reader.state.graphDriver == graph::EGA) graph::SetPalette(g, n, value);
      return;
    }
    case markup::kColumns:
      ColumnSettings(reader, p);
      return;
    case markup::kHidden:
      // Stops on the end mark itself, so the main loop goes on with the byte after it.
      while (c.position + 1 < c.end && TextByteAt(reader, c.key, c.position) != markup::kTextEnd)
        ++c.position;
      return;
    case markup::kFrame:
      BoxesAndFrames(reader, p);
      return;
    case markup::kPageEndLine:
      // Stops one byte short of the carriage return, which must still reach EndOfLine.
      SkipBefore(reader, p, markup::kCarriageReturn);
      return;
    case markup::kYScaleOne:
      reader.screen.yScale = 1.0;
      return;
    case markup::kYScaleStart:
      // On a screen with maxY 479 this is about 1.37, and it applies to positions scaled from now
      // on.
      reader.screen.yScale = reader.screen.maxY / 349.0;
      return;
    case markup::kTitleCard:
      TitleCardCode(reader, p);
      return;
    default:
      AppendToLine(p, std::string(1, static_cast<char>(b)));
      p.atLineStart = false;
      // MarkSearchHit reads this at the next byte to leave soft hyphens out of the hit's length.
      reader.render.prevSoftHyphen = b == markup::kSoftHyphen;
  }
}

}  // namespace

void AbortPage(Reader& reader) {
  SelectTextStyle(reader, reader.render.pageStyle);
  reader.render.pageInterrupted = true;
}

void RenderPage(Reader& reader, std::int16_t page, int widthValue, int /*scheme*/, int columns) {
  PageState p = StartPage(reader, page, widthValue, columns);
  MarkupCursor& c = p.cursor;
  // The byte at end - 1 is not acted on, so end must lie one past the last byte that the page
  // merely holds as its boundary.
  while (c.position + 1 < c.end) {
    // Tested before each byte, so a key stops the page after at most one more code. The key is
    // left waiting.
    if (WaitingKeyLeavesPage(reader, page)) {
      AbortPage(reader);
      return;
    }
    // Comes before the byte is handled, so that a mark lands in front of its character, and a
    // closing mark due at a carriage return still gets into the line about to be drawn.
    MarkSearchHit(reader, p, c.position);
    ActOnByte(reader, p, CurrentByte(reader, p));
    ++c.position;
  }
}

}  // namespace lector
