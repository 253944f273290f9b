// The BIOS keyboard buffer as the hosts fill it and the programs empty it.
#include "platform/console/console.h"

namespace lector::console {

bool PushKey(Console& c, Keystroke k) {
  if (c.keyboard.size() >= kKeyboardCapacity) return false;
  c.keyboard.push_back(k);
  return true;
}

void FlushKeyboard(Console& c) {
  c.keyboard.clear();
  c.pendingScan.reset();
}

}  // namespace lector::console
