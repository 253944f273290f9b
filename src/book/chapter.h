// Loading a chapter from the book file or its own file, the book file's opening with the retry
// question, and the loading indicator.
#pragma once

#include <cstdint>
#include <string_view>

#include "reader/chapter_state.h"

namespace lector {

struct Reader;

struct PageBounds {
  std::uint16_t pageStart = 0;
  std::uint16_t pageEnd = 0;
};

// Makes sure the chapter of page is loaded and gives where the page begins and ends in the
// buffer; a page of chapter 0 gives 0 and 1.
PageBounds GoToPage(Reader& reader, std::int16_t page);
// Reads a chapter (chunkIndex 0: the whole file), decodes it when compressed, finds its chapter
// messages and indexes its pages for page.
void LoadChapter(Reader& reader, std::string_view name, bool compressed, int chunkIndex,
                 std::int16_t page);
void IndexChapterPages(Reader& reader, std::int16_t page);
// Opens programDirectory + name in the book file, asking to retry until it opens; declining
// ends the run with exit code 10.
void OpenBookFile(Reader& reader, std::string_view name);
// The loading indicator, drawn with XOR: drawing it again at the same place removes it.
void BusyClock(Reader& reader, int x, int y);
// Start-up's reading of the directory: the last 2000 bytes of the book file (what there is of a
// shorter file) parsed by ReadDirectory.
void LoadBookDirectory(Reader& reader);

}  // namespace lector
