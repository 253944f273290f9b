// KeyName, WebKey and the keystrokes of a host's keys and typed text.
#include "host/host_keys.h"

#include <array>

#include "platform/cp437.h"

namespace lector::host {
namespace {

// Links three views of a key: the HostKey value, the browser's name and the script's name. WebKey
// searches the table by browser name, while KeyName indexes it by value and adds the modifiers.
// PushHostKey then looks the resulting name up as a script key, so the names built here must be
// ones that console::KeyByName knows.
struct NamedKey {
  HostKey key;
  std::string_view web;     // KeyboardEvent.key
  std::string_view script;  // without modifiers
};

constexpr std::array<NamedKey, 25> kKeys = {{
    {HostKey::escape, "Escape", "Esc"},
    {HostKey::enter, "Enter", "Enter"},
    {HostKey::backspace, "Backspace", "Backspace"},
    {HostKey::tab, "Tab", "Tab"},
    {HostKey::up, "ArrowUp", "Up"},
    {HostKey::down, "ArrowDown", "Down"},
    {HostKey::left, "ArrowLeft", "Left"},
    {HostKey::right, "ArrowRight", "Right"},
    {HostKey::home, "Home", "Home"},
    {HostKey::end, "End", "End"},
    {HostKey::pageUp, "PageUp", "PgUp"},
    {HostKey::pageDown, "PageDown", "PgDn"},
    {HostKey::insert, "Insert", "Ins"},
    {HostKey::del, "Delete", "Del"},
    {HostKey::letterY, "y", "Y"},
    {HostKey::f1, "F1", "F1"},
    {HostKey::f2, "F2", "F2"},
    {HostKey::f3, "F3", "F3"},
    {HostKey::f4, "F4", "F4"},
    {HostKey::f5, "F5", "F5"},
    {HostKey::f6, "F6", "F6"},
    {HostKey::f7, "F7", "F7"},
    {HostKey::f8, "F8", "F8"},
    {HostKey::f9, "F9", "F9"},
    {HostKey::f10, "F10", "F10"},
}};

// Named indexes the table by the enum's value, so a key inserted or moved in only one of the two
// lists must stop the build.
constexpr bool InKeyOrder() {
  for (std::size_t i = 0; i < kKeys.size(); ++i)
    if (kKeys[i].key != static_cast<HostKey>(i)) return false;
  return true;
}
static_assert(InKeyOrder(), "the key table follows HostKey's order");

const NamedKey& Named(HostKey key) {
  return kKeys[static_cast<std::size_t>(key)];
}

}  // namespace

std::optional<HostKey> WebKey(std::string_view name) {
  // The browser reports "Y" instead of "y" under Shift or Caps Lock; both mean the same key.
  for (const NamedKey& k : kKeys)
    if (k.web == name || (k.key == HostKey::letterY && name == "Y")) return k.key;
  return std::nullopt;
}

std::string KeyName(HostKey key, bool shift, bool ctrl) {
  const std::string name(Named(key).script);
  // Relies on f1 to f10 being the last values of HostKey. Ctrl has no effect here: Ctrl with F3
  // still gives "F3".
  if (key >= HostKey::f1) return shift ? "Shift" + name : name;
  switch (key) {
    case HostKey::tab:
      return shift ? "ShiftTab" : name;
    case HostKey::left:
    case HostKey::right:
    case HostKey::home:
    case HostKey::end:
      return ctrl ? "Ctrl" + name : name;
    case HostKey::letterY:
      // Without Ctrl the empty name makes PushHostKey return false and push nothing.
      return ctrl ? "CtrlY" : "";
    default:
      return name;
  }
}

bool PushHostKey(Machine& m, HostKey key, bool shift, bool ctrl) {
  const std::string name = KeyName(key, shift, ctrl);
  if (name.empty()) return false;
  const auto keystroke = console::KeyByName(name);
  if (!keystroke) return false;
  console::PushKey(m.console, *keystroke);
  return true;
}

void PushTypedText(Machine& m, std::string_view utf8) {
  // The cast keeps codes above 127 positive: é is 130 in code page 437, but −126 in a signed char.
  for (char c : Utf8ToCp437(utf8))
    console::PushKey(m.console, console::KeystrokeForChar(static_cast<std::uint8_t>(c)));
}

}  // namespace lector::host
