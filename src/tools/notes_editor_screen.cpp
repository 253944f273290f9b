// The drawing of the notes editor.
#include "tools/notes_editor_screen.h"

#include <string>

#include "book/markup_codes.h"
#include "book/messages.h"
#include "reader/message_numbers.h"
#include "reader/reader.h"
#include "render/frames.h"
#include "render/page_geometry.h"
#include "render/text_box.h"
#include "render/text_line.h"
#include "tools/notes_free_space.h"

namespace lector {

namespace {

// Places and paints the note's window. MakeNotesLayout fixes the coordinates once, and the window,
// a redrawn line and the cursor all derive their positions from that layout through CellX and
// CursorY, so an edited line lands on the cells first painted. The window is built downwards: the
// frame, the line of keys, then the free-space line, each placed below the one before.
constexpr int kBoxTextColour = 11;
constexpr int kNoteColour = 10;
constexpr int kCellWidth = 8;
constexpr int kWindowLeft = 484;  // rightX − 484 .. rightX + 44
constexpr int kWindowRight = 44;
constexpr int kWindowHeight = 268;  // on a 350-line screen

int CellX(const NotesLayout& l, int column) {
  return l.textLeft + kCellWidth * (column - 1);
}

int CursorY(const NotesLayout& l, int line) {
  return line * l.lineHeight + l.textTop;
}

}  // namespace

NotesLayout MakeNotesLayout(const Reader& reader, int rightX, int topY) {
  NotesLayout l;
  l.rightX = rightX;
  l.topY = topY;
  // 476 is 8 less than kWindowLeft. With rightX 500 the frame spans 16 to 544 and the 64 cells
  // span 24 to 536, a margin of 8 at both sides; changing one of these numbers means changing the
  // others.
  l.textLeft = rightX - 476;
  l.textTop = topY + ScaleY(reader, 8);
  l.lineHeight = reader.screen.lineHeight;
  l.textStyle = !ShortScreen(reader.screen) ? 11 : 0;
  return l;
}

void DrawNotesWindow(Reader& reader, const NotesLayout& l, const NoteBuffer& note,
                     std::int32_t freeSpace) {
  graph::Graph& g = reader.machine.graph;
  const ColourScheme& c = reader.colours;
  const int left = l.rightX - kWindowLeft, right = l.rightX + kWindowRight;
  const int bottom = l.topY + ScaleY(reader, kWindowHeight);
  graph::SetColor(g, 0);
  graph::SetFillStyle(g, graph::SolidFill, c.fillColour);
  DrawFrame3D(reader, left, l.topY + 1, right, bottom, c.lightEdgeColour, c.shadowEdgeColour, 0);
  DrawTextBox(reader, GetMessage(reader, kMessageKeys), left, bottom + 1, right,
              EdgeColours(c, kBoxTextColour), 0, HAnchor::left, VAnchor::top);
  // The markup bytes change the colour within the string. For an empty directory DirectoryShown
  // begins with its own cyan code, which follows the yellow one directly and replaces it.
  const std::string freeLine = GetMessage(reader, kMessageFreeSpace) + " " +
                               static_cast<char>(markup::kYellow) +
                               DirectoryShown(reader.state.notesDirectory) +
                               static_cast<char>(markup::kCyan) + " = " + GroupedNumber(freeSpace);
  // The top comes from reader.text.anchorY as it stands after the key line's box, so the two boxes
  // must be drawn in this order.
  DrawTextBox(reader, freeLine, left, reader.text.anchorY - 1, right,
              EdgeColours(c, kBoxTextColour), 0, HAnchor::left, VAnchor::top);
  if (!ShortScreen(reader.screen)) {
    graph::SetColor(g, 0);
    graph::Rectangle(g, left - 1, l.topY, right + 1, reader.text.anchorY - 1);
  }
  graph::SetColor(g, kNoteColour);
  for (int line = 1; line <= kNoteLines; ++line) {
    const std::string text = LineText(note, line);
    for (int column = 1; column <= kNoteColumns; ++column)
      DrawTextLine(reader, CellX(l, column), CursorY(l, line) - l.lineHeight,
                   std::string(1, text[static_cast<std::size_t>(column - 1)]), l.textStyle, 0, 0);
  }
}

void DrawNoteLine(Reader& reader, const NotesLayout& l, const NoteBuffer& note, int line,
                  int fromColumn) {
  graph::Graph& g = reader.machine.graph;
  const int y = CursorY(l, line);
  graph::SetFillStyle(g, graph::SolidFill, reader.colours.fillColour);
  // The strip reaches below y, so it covers the row of the cursor stroke too; its right end is the
  // left edge of a column 65.
  graph::Bar(g, CellX(l, fromColumn), y - ScaleY(reader, 10), CellX(l, kNoteColumns + 1),
             y + ScaleY(reader, 2));
  graph::SetColor(g, kNoteColour);
  // The whole line is drawn although only part was cleared: the cells before fromColumn hold the
  // same characters as before, so they are drawn over themselves.
  DrawTextLine(reader, l.textLeft, y - l.lineHeight, LineText(note, line), l.textStyle, 0, 0);
}

void ToggleNoteCursor(Reader& reader, const NotesLayout& l, int line, int column) {
  graph::Graph& g = reader.machine.graph;
  const int x = CellX(l, column), y = CursorY(l, line);
  // With exclusive or, a second call at the same cell restores the pixels. A line redrawn between
  // the two calls would wipe the stroke and make the second call draw it, which is why EditKeys
  // takes keys only while the stroke is off.
  graph::SetWriteMode(g, graph::XORPut);
  graph::SetColor(g, reader.colours.colourClass);
  graph::Line(g, x, y, x + kCellWidth, y);
  // The write mode belongs to the shared graphics state, so it is put back before anything else
  // draws.
  graph::SetWriteMode(g, graph::CopyPut);
}

}  // namespace lector
