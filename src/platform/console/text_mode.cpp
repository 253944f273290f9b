// Text modes, colours, the cursor, clearing of the text screen and putting a saved screen back.
#include "platform/console/text_screen.h"
#include "platform/machine.h"

namespace lector::console {

// Keeps the text screen's mode, width, attribute and 0-based cursor. Clearing fills the cells with
// the current attribute across the current width, so TextMode sets both before it calls ClrScr.
void TextMode(Machine& m, int mode) {
  Console& c = m.console;
  mode &= 0xFF;
  if (mode != BW40 && mode != CO40 && mode != BW80 && mode != CO80 && mode != Mono) mode = CO80;
  c.mode = mode;
  c.columns = mode <= CO40 ? 40 : 80;
  c.textAttr = 7;
  m.graph.active = false;
  ++c.changes;
  Charge(m.timing, cost::modeSet);
  ClrScr(c);
}

int LastMode(const Console& c) {
  return c.mode;
}

void TextColor(Console& c, int colour) {
  // Keeps the background in bits 4 to 6 but takes bit 7, blinking, from the colour: attribute 0x9F
  // with colour 4 becomes 0x14.
  c.textAttr = static_cast<std::uint8_t>((c.textAttr & 0x70) | (colour & 0x8F));
}

void TextBackground(Console& c, int colour) {
  // Only three bits of background fit, so 9 acts as 1; blinking and the foreground stay.
  c.textAttr = static_cast<std::uint8_t>((c.textAttr & 0x8F) | ((colour & 7) << 4));
}

void GotoXY(Console& c, int x, int y) {
  // Positions are 1-based here; one outside the screen leaves the cursor where it was.
  if (x < 1 || x > c.columns || y < 1 || y > kRows) return;
  c.cursorX = x - 1;
  c.cursorY = y - 1;
}

int WhereX(const Console& c) {
  return c.cursorX + 1;
}

int WhereY(const Console& c) {
  return c.cursorY + 1;
}

void ClrScr(Console& c) {
  for (int y = 0; y < kRows; ++y) BlankCells(c, y, 0, c.columns);
  c.cursorX = 0;
  c.cursorY = 0;
}

void ClrEol(Console& c) {
  BlankCells(c, c.cursorY, c.cursorX, c.columns);
}

void PutScreenMemory(Console& c, const std::array<std::uint8_t, kMemorySize>& memory) {
  c.memory = memory;
  ++c.changes;
}

std::string TextScreenLine(const Console& c, int row) {
  std::string line;
  if (row < 0 || row >= kRows) return line;
  // A zero byte shows as a blank, like the space.
  for (int x = 0; x < c.columns; ++x) {
    const auto ch = c.memory[CellOffset(c, x, row)];
    line += ch ? static_cast<char>(ch) : ' ';
  }
  const std::size_t end = line.find_last_not_of(' ');
  // A row of nothing but blanks has no last non-blank character and becomes an empty string.
  line.resize(end == std::string::npos ? 0 : end + 1);
  return line;
}

}  // namespace lector::console
