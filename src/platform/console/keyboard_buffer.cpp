// The BIOS keyboard buffer as the hosts fill it.
#include "platform/console/console.h"

namespace lector::console {

bool PushKey(Console& c, Keystroke k) {
  if (c.keyboard.size() >= kKeyboardCapacity) return false;
  c.keyboard.push_back(k);
  return true;
}

}  // namespace lector::console
