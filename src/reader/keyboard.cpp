// ReadKeyRaw, ReadKeyFlushed, FlushKeys, the key peeks and the wait pass.
#include "reader/keyboard.h"

#include "reader/reader.h"

namespace lector {

void WaitPass(Reader& reader) {
  // The request is checked before idling, so one that arrives during this pass takes effect on the
  // next, and only if no key has ended the wait by then.
  if (reader.machine.endRequested) reader.hooks.endWithoutFarewell(reader);
  IdlePoint(reader.machine, IdleKind::input);
}

namespace {

void WaitForKey(Reader& reader) {
  while (!console::KeyPressed(reader.machine)) WaitPass(reader);
}

}  // namespace

std::uint8_t ReadKeyRaw(Reader& reader) {
  WaitForKey(reader);
  return console::DosReadKey(reader.machine);
}

std::uint8_t ReadKeyFlushed(Reader& reader) {
  console::FlushKeyboard(reader.machine.console);
  WaitForKey(reader);
  const std::uint8_t k = console::DosReadKey(reader.machine);
  // An extended key takes two reads: F1 gives 0, then 59. Left unread, the 59 would reach the next
  // ReadKeyRaw as the character ";".
  if (k == 0) console::DosReadKey(reader.machine);
  return k;
}

void FlushKeys(Reader& reader) {
  while (console::KeyPressed(reader.machine)) console::ReadKey(reader.machine);
}

std::uint8_t PeekKeyChar(Reader& reader) {
  // A result of 0 can also mean an extended key; PeekKeyScan tells the two apart.
  const auto k = bios::PeekKey(reader.machine);
  return k ? k->ch : 0;
}

std::uint8_t PeekKeyScan(Reader& reader) {
  const auto k = bios::PeekKey(reader.machine);
  return k ? k->scan : 0;
}

}  // namespace lector
