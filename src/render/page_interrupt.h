// Whether a key waiting while a page draws will leave the page, so that drawing stops early.
#pragma once

#include <cstdint>

#include "platform/console/console.h"

namespace lector {

struct Reader;

// True when the keystroke leaves page: its upper-cased character or its scan code is among the
// page's leaving keys. Pages beyond `lastPage` and below −1 have none.
bool KeyLeavesPage(const Reader& reader, std::int16_t page, console::Keystroke key);

// Tests, without removing it, whether a waiting key leaves the page.
bool WaitingKeyLeavesPage(Reader& reader, std::int16_t page);

}  // namespace lector
