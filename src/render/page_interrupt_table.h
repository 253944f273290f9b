// The keys that interrupt the drawing of a page because they will leave it, by the kind of page:
// the characters (upper-cased) and the scan codes of the extended keys (71 Home, 72 Up, 73 PgUp,
// 79 End, 80 Down, 81 PgDn).
#pragma once

#include <string_view>

namespace lector {

struct PageInterruptKeys {
  std::string_view characters;
  std::string_view scans;
};

// The title pages −1 and 0.
inline constexpr PageInterruptKeys kTitlePageKeys{"\x1b 123456789ABDFPTUV", "\x47\x4f\x51"};
// Page 1.
inline constexpr PageInterruptKeys kFirstPageKeys{"\r\x1b 123456789ABDFIPSTUV", "\x4f\x50\x51"};
// Pages from 2 to the page before the last.
inline constexpr PageInterruptKeys kMiddlePageKeys{"\b\r\x1b 123456789ABDFIPSTUV",
                                                   "\x47\x48\x49\x4f\x50\x51"};
// The last page.
inline constexpr PageInterruptKeys kLastPageKeys{"\r\x1b 123456789ABDFIPSTUV", "\x47\x48\x49"};

}  // namespace lector
