// The state of one call of the page renderer: where it reads, where the pen's line and column
// are, the layout of the columns, and the output line being collected.
#pragma once

#include <cstdint>
#include <string>

#include "render/markup_reading.h"

namespace lector {

struct Reader;

constexpr std::size_t kOutputLineLength = 255;

struct PageState {
  std::int16_t page = 0;
  MarkupCursor cursor;     // position, end, key; its lineStep is the row height
  int widthValue = 0;      // the width value in force (0xC8 changes it)
  int columns = 0;         // the columns argument (2 on a title-card page)
  int line = 1;            // the line within the column, from 1
  int column = 1;          // the column, from 1
  int columnCount = 1;     // the number of columns
  int maxLines = 20;       // lines per column
  int chars = 0;           // characters per line
  int unit = 0;            // the character unit: the width of "imao" / 4 at the start
  std::string lineBuffer;  // the output line, at most 255 bytes
  bool atLineStart = true;
  bool singleColumnPage = false;
  int highlightCount = -1;  // characters of the search hit still to highlight; −1: none open

  int RowHeight() const { return cursor.lineStep; }
};

// The byte at the position.
std::uint8_t CurrentByte(const Reader& reader, const PageState& page);

// Appends to the output line, keeping its first 255 bytes.
void AppendToLine(PageState& page, std::string_view bytes);

// The search hit's marks before the byte at offset p.
void MarkSearchHit(Reader& reader, PageState& page, std::size_t p);

// Cuts a line of the enlarged view near character h (counted from 1) at the nearest space or
// soft hyphen, searching outwards and left first; a space at the cut is dropped, a soft hyphen
// shows as "-" at the end of the first half, which stays in line. Returns the second half. A
// line not longer than h, or without a break, is not cut.
std::string SplitEnlargedLine(std::string& line, std::size_t h);

// CR: the overflow into the next column, the enlarged view's split, and the drawing of the line.
void EndOfLine(Reader& reader, PageState& page);

// 0x96 and 0x98: a centred line, or the character b when the output line is not empty.
void CentredLine(Reader& reader, PageState& page, std::uint8_t b);

// 0x8D: the box marks, with the selector byte after the code.
void BoxMarks(Reader& reader, PageState& page);

// 0x97: positioned text.
void PositionedText(Reader& reader, PageState& page);

// 0xC8: the column settings.
void ColumnSettings(Reader& reader, PageState& page);

// 0xD3: boxes and frames in centre-relative coordinates.
void BoxesAndFrames(Reader& reader, PageState& page);

// 0x91, 0x92, 0x93 and 0xF0: the operands of the page's figures and pictures, and their calls.
void PageFigureCode(Reader& reader, PageState& page);
void PictureBoxCode(Reader& reader, PageState& page);
void PictureCode(Reader& reader, PageState& page);
void TitleCardCode(Reader& reader, PageState& page);

}  // namespace lector
