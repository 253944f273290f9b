// The interruption test of the page renderer over the table of leaving keys.
#include "render/page_interrupt.h"

#include "platform/bios/bios.h"
#include "platform/up_case.h"
#include "reader/reader.h"
#include "render/page_interrupt_table.h"

namespace lector {

namespace {

// Decides whether a key already typed will end the page being drawn. The kind of page picks one
// constant key table, and the key is looked up there by character and by scan code.
// WaitingKeyLeavesPage only peeks, so the key stays queued for the code that acts on it.
const PageInterruptKeys* KeysOfPage(const Reader& reader, std::int16_t page) {
  static constexpr PageInterruptKeys kNone{};
  const int last = reader.directory.lastPage;
  if (page == -1 || page == 0) return &kTitlePageKeys;
  // Tested before the last page, so in a one-page book page 1 takes these keys.
  if (page == 1) return &kFirstPageKeys;
  if (page >= 2 && page < last) return &kMiddlePageKeys;
  if (page == last && page > 1) return &kLastPageKeys;
  return &kNone;
}

}  // namespace

bool KeyLeavesPage(const Reader& reader, std::int16_t page, console::Keystroke key) {
  const PageInterruptKeys* keys = KeysOfPage(reader, page);
  const char ch = static_cast<char>(UpCase(key.ch));
  const char scan = static_cast<char>(key.scan);
  return (key.ch != 0 && keys->characters.find(ch) != std::string_view::npos) ||
         keys->scans.find(scan) != std::string_view::npos;
}

bool WaitingKeyLeavesPage(Reader& reader, std::int16_t page) {
  if (!console::KeyPressed(reader.machine)) return false;
  const std::optional<console::Keystroke> key = bios::PeekKey(reader.machine);
  return key && KeyLeavesPage(reader, page, *key);
}

}  // namespace lector
