// The keys of a host's keyboard that the reader takes as keystrokes besides typed text, shared by
// the window and the web host: each host names its key, and the name and the modifiers held
// choose the BIOS keystroke as a script's key name does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/machine.h"

namespace lector::host {

enum class HostKey {
  escape,
  enter,
  backspace,
  tab,
  up,
  down,
  left,
  right,
  home,
  end,
  pageUp,
  pageDown,
  insert,
  del,
  letterY,  // taken only with Ctrl
  f1,       // f1 .. f10 follow each other
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
};

// The web's name of a key (KeyboardEvent.key), when the reader takes that key.
std::optional<HostKey> WebKey(std::string_view name);

// The script name of the key with the modifiers held, or "" when the reader does not use it so.
std::string KeyName(HostKey key, bool shift, bool ctrl);

// Puts the keystroke of the key into the keyboard buffer; false when the reader does not take it.
bool PushHostKey(Machine& m, HostKey key, bool shift, bool ctrl);

// Puts one keystroke per character of UTF-8 text into the keyboard buffer, in code page 437.
void PushTypedText(Machine& m, std::string_view utf8);

}  // namespace lector::host
