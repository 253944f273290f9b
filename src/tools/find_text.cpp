// FindText: the search across the chapters of the book, one chapter loaded at a time, from the
// start of the current chapter (a new search) or just after the last hit (a repeated one).
#include <algorithm>

#include "book/chapter.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "tools/find_text.h"

namespace lector {

namespace {

constexpr int kNotFoundHz = 135;
constexpr int kNotFoundMs = 400;

// The page of the loaded chapter that holds offset p.
std::int16_t PageOfOffset(const Reader& reader, std::uint16_t p) {
  const auto& table = reader.chapter.pageOffsetTable;
  std::size_t k = 1;
  while (k < kMaxChapterPages && table[k + 1] <= p) ++k;
  const auto chapter = static_cast<std::size_t>(reader.state.loadedChapter);
  return static_cast<std::int16_t>(reader.directory.chapterFirstPage[chapter] +
                                   static_cast<int>(k) - 1);
}

bool KeyWaiting(Reader& reader) {
  return console::KeyPressed(reader.machine);
}

// One pass over the loaded chapter. Gives true on a hit, which it marks and turns to; otherwise
// moves on to the next chapter (the first after the last), unless a key is waiting.
bool SearchPass(Reader& reader, std::string_view text, bool repeated) {
  SearchState& s = reader.search;
  ReaderState& st = reader.state;
  const auto chapter = static_cast<std::size_t>(st.loadedChapter);
  std::size_t start = repeated ? s.searchHitOffset : 0;
  // The about page, the first page of chapter 1, is never searched.
  if (start == 0 && chapter == 1) start = reader.chapter.pageOffsetTable[2];
  const std::uint16_t p =
      FindInChapter(reader.chapter, reader.directory.chapterKeyTable[chapter], start, text);
  s.searchHighlightLength = static_cast<std::uint16_t>(text.size());
  if (p != 0) {
    s.searchHitOffset = p;
    st.currentPage = PageOfOffset(reader, p);
    return true;
  }
  s.searchHitOffset = 0;
  st.currentPage = reader.directory.chapterFirstPage[chapter + 1];
  if (!KeyWaiting(reader)) GoToPage(reader, st.currentPage);
  return false;
}

void SearchBook(Reader& reader, std::string_view text, bool repeated) {
  ReaderState& st = reader.state;
  const std::int16_t restorePage = st.currentPage;
  if (st.loadedChapter < 1) GoToPage(reader, restorePage);
  const std::int16_t startChapter = st.loadedChapter;
  bool hit = false, wrapped = false;
  // First pages out of order could lead from a chapter back to itself: no search visits more
  // chapters than the book can hold.
  int passes = 0;
  do {
    hit = SearchPass(reader, text, repeated);
    wrapped = !hit && (st.loadedChapter == startChapter || ++passes > kMaxChapters);
  } while (!hit && !wrapped && !KeyWaiting(reader));
  if ((wrapped && !hit) || KeyWaiting(reader)) {
    reader.search.searchHighlightLength = 0;
    st.currentPage = restorePage;
    GoToPage(reader, restorePage);
    console::Sound(reader.machine, kNotFoundHz);
    console::Delay(reader.machine, kNotFoundMs);
    console::NoSound(reader.machine);
  }
}

}  // namespace

void FindText(Reader& reader, bool repeatLast) {
  HidePointer(reader);
  const std::string text = repeatLast ? reader.search.lastSearchText : ReadSearchText(reader);
  if (!text.empty()) {
    SearchBook(reader, text, repeatLast);
    if (!repeatLast) reader.search.lastSearchText = text.substr(0, kRememberedSearchLength);
  }
  ShowPointer(reader);
}

}  // namespace lector
