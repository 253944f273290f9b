// Crt's and DOS's keyboard reads: KeyPressed, ReadKey, DOS functions 08h and 0Ch.
#include "platform/machine.h"

namespace lector::console {

// Hands buffered keystrokes to the program one byte at a time. An extended key takes two reads: Up
// gives 0 and leaves 72 in pendingScan, which the next read returns before it looks at the buffer.
bool KeyPressed(Machine& m) {
  Charge(m.timing, cost::keyCheck);
  return m.console.pendingScan.has_value() || !m.console.keyboard.empty();
}

std::uint8_t ReadKey(Machine& m) {
  Console& c = m.console;
  if (c.pendingScan) {
    const std::uint8_t scan = *c.pendingScan;
    c.pendingScan.reset();
    return scan;
  }
  while (c.keyboard.empty()) IdlePoint(m, IdleKind::input);
  const Keystroke k = c.keyboard.front();
  c.keyboard.pop_front();
  if (k.ch == 0) c.pendingScan = k.scan;
  return k.ch;
}

std::uint8_t DosReadKey(Machine& m) {
  return ReadKey(m);
}

std::uint8_t DosFlushReadKey(Machine& m) {
  // The flush also drops a pending scan code, so the read cannot return the second half of an
  // earlier extended key.
  FlushKeyboard(m.console);
  return ReadKey(m);
}

}  // namespace lector::console
