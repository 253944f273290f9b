// Keystrokes by name (the script language's `key NAME`) and for typed characters.
#include <algorithm>

#include "platform/console/key_table.h"

namespace lector::console {

namespace {

// Turns a key name or a typed character into a character and scan code pair by searching the
// tables of key_table.h. A one-character name goes straight to the character lookup, so only names
// of other lengths are compared with the table, ignoring ASCII case.
char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace

std::optional<Keystroke> KeyByName(std::string_view name) {
  if (name.size() == 1) return KeystrokeForChar(static_cast<std::uint8_t>(name[0]));
  for (const NamedKey& k : kNamedKeys) {
    if (SameIgnoringCase(k.name, name)) return k.key;
  }
  return std::nullopt;
}

Keystroke KeystrokeForChar(std::uint8_t ch) {
  if (ch >= 'a' && ch <= 'z') return {ch, kLetterScans[static_cast<std::size_t>(ch - 'a')]};
  if (ch >= 'A' && ch <= 'Z') return {ch, kLetterScans[static_cast<std::size_t>(ch - 'A')]};
  if (ch >= '0' && ch <= '9') return {ch, kDigitScans[static_cast<std::size_t>(ch - '0')]};
  for (const NamedKey& k : kNamedKeys) {
    // Character 0 is excluded because the extended keys carry it: without the test, 0 would return
    // ShiftTab, the first such entry.
    if (k.key.ch == ch && ch != 0) return k.key;
  }
  return {ch, 0};
}

}  // namespace lector::console
