// The print dialog's rows of labels, its hot spots and its two entry fields.
#include <cctype>

#include "platform/console/console.h"
#include "platform/up_case.h"
#include "reader/keyboard.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/hit_entry.h"
#include "render/text_box.h"
#include "tools/print_fields.h"
#include "tools/print_pages.h"

namespace lector {

namespace {

// Draws the framed rows of the print dialog and reads its two entry fields from keyboard and
// mouse. A row goes through BeginRow, its labels and EndRow in that order: the first sets the
// number of the next link, the labels record links and move the row's bottom, and the last sets
// how many links a click can find. The fields poll for clicks only while no key is waiting.
constexpr int kLabelColour = 11;
constexpr int kRowTextHeight = 8;  // of text style 0, for a row not drawn
constexpr int kFieldWidth = 32;
constexpr std::size_t kPageDigits = 4;
constexpr std::uint8_t kBackspace = 8, kEnter = 13, kEsc = 27;

bool NameCharacter(std::uint8_t c) {
  return std::isalnum(c) != 0 || c == ':' || c == '\\' || c == '.' || c == '-' || c == '_';
}

}  // namespace

// Whether to draw is decided once per row, so hiding the pointer here and showing it in EndRow
// stay paired even if a key arrives in between. A top of 20 gives a provisional bottom of 36 and
// the next row a top of 38, clear of the frame line at 37.
DialogRow BeginRow(Reader& reader, const DialogRow* previous, int firstHotSpot) {
  DialogRow row;
  row.top = previous ? previous->bottom + 2 : reader.screen.barHeight;
  row.bottom = row.top + kRowTextHeight + 8;
  row.drawn = !console::KeyPressed(reader.machine);
  reader.render.links.next = static_cast<std::int16_t>(firstHotSpot);
  if (row.drawn) HidePointer(reader);
  return row;
}

namespace {

// The box's extent is read back from the anchor in reader.text after drawing; an undrawn label
// gives back x unchanged.
int Label(Reader& reader, DialogRow& row, std::string_view text, int x, int x2, HAnchor anchor) {
  if (!row.drawn) return x;
  const ColourScheme& c = reader.colours;
  DrawTextBox(reader, text, x, row.top + 1, x2, EdgeColours(c, kLabelColour), 0, anchor,
              VAnchor::top);
  row.bottom = reader.text.anchorY - 2;
  return reader.text.anchorX;
}

}  // namespace

int LeftLabel(Reader& reader, DialogRow& row, std::string_view text, int x, int x2) {
  row.lefts.push_back(x);
  return Label(reader, row, text, x, x2, HAnchor::left);
}

int RightLabel(Reader& reader, DialogRow& row, std::string_view text, int x) {
  const int left = Label(reader, row, text, x, 0, HAnchor::right);
  // EndRow draws a separator one pixel left of the stored value, so left + 1 puts it on the
  // label's own left edge.
  row.lefts.push_back(left + 1);
  return left;
}

void EndRow(Reader& reader, const DialogRow& row) {
  // The links recorded so far are the hot spots a click can find.
  reader.render.entryCount = static_cast<std::int16_t>(reader.render.links.next - 1);
  if (!row.drawn) return;
  graph::Graph& g = reader.machine.graph;
  const int right = reader.screen.maxX - (kDialogMargin - 1);
  graph::Rectangle(g, kDialogMargin - 1, row.top, right, row.bottom + 1);
  for (const int left : row.lefts) {
    if (left > kDialogMargin) graph::Line(g, left - 1, row.top, left - 1, row.bottom + 1);
  }
  ShowPointer(reader);
}

int ClickedHotSpot(Reader& reader) {
  const mouse::MouseState ms = PollMouse(reader);
  if (ms.buttons == 0 || !HitEntry(reader, false, ms.x, ms.y)) return 0;
  // The hit is read from links.next, the same field that numbers new links, so BeginRow has to set
  // it again for a later row.
  return reader.render.links.next;
}

int PageNumberField(Reader& reader, int x, int y) {
  Machine& m = reader.machine;
  graph::Graph& g = reader.machine.graph;
  const int lastPage = reader.directory.lastPage;
  std::string text;
  const auto redraw = [&] {
    HidePointer(reader);
    graph::Bar(g, x, y, x + kFieldWidth, y + kRowTextHeight);
    graph::OutTextXY(g, x, y, text);
    ShowPointer(reader);
  };
  for (;;) {
    if (!console::KeyPressed(m)) {
      const int spot = ClickedHotSpot(reader);
      if (spot == kHotSpotCancel) return lastPage + 1;
      if (spot == kHotSpotFirstPage || spot == kHotSpotLastPage) {
        // ClickedHotSpot reports a button that is down, not a new press, so without this pause the
        // same click could be taken again by the next poll.
        console::Delay(m, 400);
        break;
      }
      continue;
    }
    if (PeekKeyChar(reader) == kEsc) {
      FlushKeys(reader);
      return lastPage + 1;
    }
    const auto k = UpCase(ReadKeyRaw(reader));
    if (k == 0) {
      ReadKeyRaw(reader);
    } else if ((k >= '0' && k <= '9') || k == 'I') {
      if (text.size() < kPageDigits) text.push_back(static_cast<char>(k));
      redraw();
      if (k == 'I') return -1;
    } else if (k == kBackspace && !text.empty()) {
      text.pop_back();
      redraw();
    } else if (k == kEnter) {
      break;
    }
  }
  if (text.empty()) return 0;
  int value = 0;
  for (const char d : text) value = value * 10 + (d - '0');
  // Clamping keeps typed numbers apart from the cancel value: with a last page of 120, typing 500
  // gives 120, while cancelling gives 121.
  if (value > lastPage) {
    PrintErrorTone(reader, 300);
    value = lastPage;
  }
  return value;
}

std::optional<std::string> FileNameField(Reader& reader, int x, int y) {
  Machine& m = reader.machine;
  graph::Graph& g = reader.machine.graph;
  std::string name;
  graph::MoveTo(g, x, y);
  for (;;) {
    if (!console::KeyPressed(m)) {
      const int spot = ClickedHotSpot(reader);
      if (spot == kHotSpotCancel) return std::nullopt;
      if (spot == kHotSpotGo) return name;
      continue;
    }
    std::uint8_t k = ReadKeyRaw(reader);
    if (k == 0) k = ReadKeyRaw(reader);
    if (k == kEnter) return name;
    if (k == kEsc) return std::nullopt;
    HidePointer(reader);
    if (k == kBackspace && !name.empty()) {
      // The graphics position serves as the insertion point, so Backspace moves it back one
      // 8-pixel cell and blanks that cell.
      const int px = graph::GetX(g) - 8, py = graph::GetY(g);
      graph::MoveTo(g, px, py);
      graph::Bar(g, px, py, px + 7, py + 7);
      name.pop_back();
    } else if (NameCharacter(k) && name.size() < kFileNameLength) {
      name.push_back(static_cast<char>(k));
      graph::OutText(g, std::string(1, static_cast<char>(k)));
    }
    ShowPointer(reader);
  }
}

}  // namespace lector
