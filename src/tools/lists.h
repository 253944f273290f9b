// The two lists drawn over a page whose entries are links chosen with the selection keys: the
// book's index (menu mode 4) and the samples of the text styles (menu mode 20). Esc closes
// either by drawing the page again.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;

// Messages first..last, each opening its own link, in a frame at the right of the screen below
// the title strip; the selection starts at the entry last chosen in the index.
void ShowIndexList(Reader& reader, std::int16_t first, std::int16_t last);

// Eight lines of message 84, each in one of the text styles offered, in a frame in the middle
// of the screen under the heading of message 66. The selection starts at the entry of the
// current text style; activating entry k chooses the k-th style of the style tables.
void ShowStyleList(Reader& reader);

}  // namespace lector
