// PopupGroupStarts: the scan of the loaded chapter's messages for the groups' marker lines.
#include "book/popup_groups.h"

#include <algorithm>

#include "book/chapter.h"
#include "book/markup_codes.h"
#include "reader/reader.h"

namespace lector {

std::vector<int> PopupGroupStarts(const Reader& reader) {
  const ChapterBuffer& chapter = reader.chapter;
  const int loaded = reader.state.loadedChapter;
  if (loaded < 0 || loaded > kMaxChapters || chapter.chapterMessageStart == 0) return {};
  const std::uint8_t key = reader.directory.chapterKeyTable[static_cast<std::size_t>(loaded)];
  const std::size_t end = std::min(chapter.size, chapter.bytes.size());
  // The scan starts at the end-of-text byte: the line it begins is line 0, and each CR ends a
  // line, so c is the number of the line being read.
  std::vector<int> starts;
  int c = 0;
  for (std::size_t j = chapter.chapterMessageStart - 1u; j < end; ++j) {
    const std::uint8_t b = DecodedByte(chapter, j, key);
    if (b == markup::kCarriageReturn) ++c;
    if (b == markup::kListStart) starts.push_back(c);
    // The line just before the end line closes the list: the last group ends above it.
    if (b == markup::kListEnd) {
      starts.push_back(c - 1);
      return starts;
    }
    if (b == markup::kTextEnd) break;
  }
  return {};
}

}  // namespace lector
