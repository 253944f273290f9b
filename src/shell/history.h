// The page history that page 1000 goes back through: `HistoryStack`[1 .. historyDepth − 1].
#pragma once

#include <cstdint>

namespace lector {

struct Reader;

// Stores the page on top of the history; when all 64 places are taken, the oldest page is
// dropped, so the page pushed last is always the first one back.
void PushHistory(Reader& reader, std::int16_t page);
// Takes the page on top of the history into page; false (page unchanged) when it is empty.
bool PopHistory(Reader& reader, std::int16_t& page);

}  // namespace lector
