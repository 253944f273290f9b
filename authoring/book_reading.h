// A book opened for the tools that read it as the reader does: the reader's directory and
// message area loaded on a machine without a host, its screen a VGA screen of 640 × 480, so that
// what depends on the display (the display conditions of the text) is resolved as the reader
// resolves it there.
#pragma once

#include <cstdint>
#include <vector>

#include "reader/reader_state.h"

namespace lector {

struct Reader;

// Loads the directory and the message area of the book in the machine's book directory. A file
// of the book that cannot be opened is not retried: the reader's halt request unwinds.
void OpenBookForReading(Reader& reader);

// The pages the reader can show, in reading order: −2, −1, 0, 1 to the last page, and 1000.
std::vector<std::int16_t> BookPages(const Reader& reader);
bool IsBookPage(const Reader& reader, std::int16_t page);

}  // namespace lector
