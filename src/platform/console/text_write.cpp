// Writing to the text screen as the DOS console does, and the transcript of what was written.
#include <algorithm>

#include "platform/console/text_screen.h"
#include "platform/machine.h"

namespace lector::console {

namespace {

// The BIOS answers BEL with a beep of about 896 Hz for half a second.
constexpr int kBellHz = 896;
constexpr int kBellMs = 500;

void ScrollUp(Console& c) {
  const std::size_t rowBytes = static_cast<std::size_t>(c.columns * 2);
  const auto first = c.memory.begin();
  // The ranges overlap, but the destination starts before the source, so a forward copy reads each
  // byte before overwriting it. Attributes move along with their characters.
  std::copy(first + static_cast<std::ptrdiff_t>(rowBytes),
            first + static_cast<std::ptrdiff_t>(rowBytes * kRows), first);
  BlankCells(c, kRows - 1, 0, c.columns);
}

// The column stays as it is; only a carriage return or a wrap sets it to 0.
void LineFeed(Console& c) {
  if (c.cursorY == kRows - 1) {
    ScrollUp(c);
  } else {
    ++c.cursorY;
  }
}

void Bell(Machine& m) {
  // Sound replaces speakerHz, so the tone playing before the bell is saved here and resumed
  // afterwards; 0 means silence.
  const int before = m.console.speakerHz;
  Sound(m, kBellHz);
  Delay(m, kBellMs);
  if (before) {
    Sound(m, before);
  } else {
    NoSound(m);
  }
}

void Put(Machine& m, std::uint8_t ch) {
  Console& c = m.console;
  switch (ch) {
    case '\r':
      c.cursorX = 0;
      return;
    case '\n':
      LineFeed(c);
      return;
    case 8:
      // Backspace moves the cursor without erasing the cell, and stops at column 0 instead of
      // going back to the previous row.
      if (c.cursorX > 0) --c.cursorX;
      return;
    case 7:
      Bell(m);
      return;
    default:
      break;
  }
  const std::size_t at = CellOffset(c, c.cursorX, c.cursorY);
  c.memory[at] = ch;
  c.memory[at + 1] = c.textAttr;
  ++c.changes;
  ChargeDrawing(m.timing, cost::textCell);
  // The wrap happens as soon as the last column is filled, so a character written to the bottom
  // right cell scrolls the screen at once.
  if (++c.cursorX == c.columns) {
    c.cursorX = 0;
    LineFeed(c);
  }
}

}  // namespace

void Write(Machine& m, std::string_view bytes) {
  Console& c = m.console;
  // A changed count of graphics mode sets starts the transcript afresh, so it holds only text
  // written since the last change noticed here.
  if (c.transcriptModeSets != m.graph.modeSets) {
    c.transcript.clear();
    c.transcriptModeSets = m.graph.modeSets;
  }
  c.transcript += bytes;
  for (char ch : bytes) Put(m, static_cast<std::uint8_t>(ch));
}

void WriteLn(Machine& m, std::string_view bytes) {
  Write(m, bytes);
  Write(m, "\r\n");
}

}  // namespace lector::console
