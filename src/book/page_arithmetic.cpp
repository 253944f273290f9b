// The page arithmetic on the directory: ChapterOfPage, PageWithinChapter, SectionOfPage.
#include "book/book_directory.h"
#include "reader/reader.h"

namespace lector {

std::int16_t ChapterOfPage(const Reader& reader, std::int16_t page) {
  const BookDirectory& d = reader.directory;
  if (page >= 0 && page > d.lastPage) return 1;
  if (page < -2) return 0;
  for (std::size_t c = 1; c <= kMaxChapters; ++c) {
    if (d.chapterFirstPage[c] <= page && page < d.chapterFirstPage[c + 1]) {
      return static_cast<std::int16_t>(c);
    }
  }
  // First pages that are not ascending leave the page in no chapter; the first one holds it.
  return 1;
}

std::int16_t PageWithinChapter(const Reader& reader, std::int16_t page) {
  const BookDirectory& d = reader.directory;
  if (page < -2) return 1;
  // Chapter 1 begins with the special pages −2, −1 and 0, its pages 1, 2 and 3.
  if (page < d.chapterFirstPage[2]) return static_cast<std::int16_t>(page + 3);
  const auto first = d.chapterFirstPage[static_cast<std::size_t>(ChapterOfPage(reader, page))];
  return static_cast<std::int16_t>(page - first + 1);
}

int SectionOfPage(Reader& reader, std::int16_t page) {
  const BookDirectory& d = reader.directory;
  reader.state.menuMode = 0;
  if (page == -2) return 0;
  if (page == -1) return 1;
  if (page == 0) {
    reader.state.menuMode = 2;
    return 2;
  }
  constexpr int kExactRecord = kSectionSlots - 1;
  if (page >= 0 && page == d.sectionTable[kExactRecord].firstPage) return kExactRecord;
  for (int s = 3; s + 1 < kSectionSlots; ++s) {
    const int first = d.sectionTable[static_cast<std::size_t>(s)].firstPage;
    const int next = d.sectionTable[static_cast<std::size_t>(s + 1)].firstPage;
    if (first <= page && page < next) return s;
  }
  // A page that no pair of ascending first pages encloses (the last section, or first pages out
  // of order) belongs to the last complete record whose first page is not above it.
  for (int s = d.sectionCount - 1; s > 3; --s) {
    if (d.sectionTable[static_cast<std::size_t>(s)].firstPage <= page) return s;
  }
  return 3;
}

}  // namespace lector
