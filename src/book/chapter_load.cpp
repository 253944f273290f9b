// GoToPage, LoadChapter and IndexChapterPages: one chapter in the buffer, found and indexed.
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "book/book_directory.h"
#include "book/chapter.h"
#include "book/file_names.h"
#include "book/lzss_decode.h"
#include "book/markup_codes.h"
#include "book/messages.h"
#include "book/retry_question.h"
#include "reader/halt.h"
#include "reader/reader.h"

namespace lector {

namespace {

// The chapters 11, 12 and 13 of a packed book are all read from chapter 11's chunk, with the
// key of the chapter that holds page 280.
constexpr int kSharedChunk = 11;
// A page and not a chapter number: LoadChapter passes it to ChapterOfPage, so the directory
// decides whose key is used.
constexpr std::int16_t kSharedKeyPage = 280;

// For a file that is still open. The result of closing it is fetched and dropped, so that the run
// ends with `what` as its reason.
[[noreturn]] void Refuse(Reader& reader, dos::File& f, const std::string& what) {
  dos::Close(reader.machine, f);
  dos::IOResult(reader.machine.dos);
  RunError(kReadError, what);
}

// Ends the run if a file operation before it failed. It has to come before the bytes are used;
// LoadChapter calls it once more after Close, to catch an error in closing.
void CheckRead(Reader& reader, dos::File& f, std::string_view name) {
  if (const int error = dos::IOResult(reader.machine.dos); error != 0) {
    dos::Close(reader.machine, f);
    dos::IOResult(reader.machine.dos);
    RunError(error, "reading " + std::string(name));
  }
}

// Returns with `f` open in records of one byte, or ends the run with exit code 9 when the retry is
// declined.
void OpenChapterFile(Reader& reader, dos::File& f, std::string_view name) {
  Machine& m = reader.machine;
  for (;;) {
    dos::Assign(f, name);
    dos::Reset(m, f, 1);
    if (dos::IOResult(m.dos) == 0) return;
    if (!RetryWanted(reader, RetryQuestion::chapterFile)) {
      graph::RestoreCrtMode(m.graph);
      console::ClrScr(m.console);
      Halt(9, CannotOpenReport(reader, name));
    }
  }
}

// Reads the chapter's bytes into the chapter buffer and returns their count.
std::size_t ReadChapterBytes(Reader& reader, dos::File& f, std::string_view name, bool compressed,
                             int chunkIndex) {
  Machine& m = reader.machine;
  const BookDirectory& d = reader.directory;
  const std::int64_t fileSize = dos::FileSize(m, f);
  std::int64_t offset = 0;
  std::int64_t size = fileSize;
  if (chunkIndex > 0) {
    const auto sizes = d.chunkSizeTable.begin();
    // Chunks lie one after another, and entry 1 of the table is the size of what precedes chunk 1.
    // For chunk 3 the offset is entries 1 + 2 + 3 and the size is entry 4. The 64-bit start value
    // makes the whole sum 64 bits wide, beyond the 16 of an entry.
    offset = std::accumulate(sizes + 1, sizes + chunkIndex + 1, std::int64_t{0});
    size = d.chunkSizeTable[static_cast<std::size_t>(chunkIndex) + 1];
    // Checked before the seek, so sizes in the directory that do not match the file end the run
    // here.
    if (offset + size > fileSize) {
      Refuse(reader, f,
             "text chunk " + std::to_string(chunkIndex + 1) + " lies beyond the end of " +
                 std::string(name));
    }
    dos::Seek(m, f, offset);
  }
  const auto bytes = static_cast<std::size_t>(size);
  if (compressed) {
    if (bytes > kCompressedChunkLimit) {
      Refuse(reader, f,
             "compressed chapter of " + std::to_string(bytes) + " bytes in " + std::string(name) +
                 ", more than 65532");
    }
    // Compressed bytes get a buffer of their own, as they may be more than the chapter buffer
    // holds; the decoded length is checked after decoding.
    std::vector<std::uint8_t> input(bytes);
    dos::BlockRead(m, f, input, bytes);
    CheckRead(reader, f, name);
    const LzssResult decoded = LzssDecode(reader, input, bytes);
    if (decoded.outputFull) {
      Refuse(reader, f, "decoded chapter of " + std::string(name) + " longer than 34815 bytes");
    }
    return decoded.produced;
  }
  // Has to come before BlockRead, which writes straight into the fixed chapter buffer.
  if (bytes > kChapterBufferSize) {
    Refuse(reader, f,
           "chapter of " + std::to_string(bytes) + " bytes in " + std::string(name) +
               ", more than 34815");
  }
  dos::BlockRead(m, f, reader.chapter.bytes, bytes);
  CheckRead(reader, f, name);
  return bytes;
}

// Finds the end-of-text byte and records where the chapter messages after it begin.
void FindChapterMessages(Reader& reader, std::uint8_t key, bool hasText) {
  // Searches backwards, so the last kHidden byte is the one that counts. Bytes are decoded one at
  // a time for the comparison, with `key`.
  ChapterBuffer& chapter = reader.chapter;
  std::size_t start = 0;
  if (hasText) {
    start = chapter.size;
    while (start > 0) {
      --start;
      if (DecodedByte(chapter, start, key) == markup::kHidden) break;
    }
  }
  chapter.chapterMessageCount = 0;
  // Stands for a chapter without text and for a text in which no such byte was found: neither has
  // chapter messages.
  if (start == 0) {
    chapter.chapterMessageStart = 0;
    return;
  }
  ++start;
  chapter.chapterMessageStart = static_cast<std::uint16_t>(start);
  // Chapter messages are numbered on from the book's own: with 120 of those, the first here is
  // 121.
  const std::size_t first = reader.messages.messageCount + std::size_t{1};
  SetChapterMessageOffset(reader, first, start);
  std::size_t line = first + 1;
  for (std::size_t j = start; j < chapter.size; ++j) {
    const std::uint8_t b = DecodedByte(chapter, j, key);
    if (b == markup::kTextEnd) break;
    // Each line feed ends one message and records the start of the next. After three of them,
    // offsets 121 to 124 are set and `line` is 125, so the count is 125 − 121 − 1 = 3; offset 124
    // marks the end of the last message.
    if (b == markup::kLineFeed) SetChapterMessageOffset(reader, line++, j + 1);
  }
  chapter.chapterMessageCount = static_cast<std::uint16_t>(line - first - 1);
}

}  // namespace

PageBounds GoToPage(Reader& reader, std::int16_t page) {
  const BookDirectory& d = reader.directory;
  const std::int16_t c = ChapterOfPage(reader, page);
  // Pages of the chapter already in the buffer skip the load and need just the lookup at the end.
  if (c != reader.state.loadedChapter) {
    reader.search.searchHighlightLength = 0;
    const auto chapter = static_cast<std::size_t>(c);
    // The code comes from bytes of the book file and becomes part of a file name, so it is checked
    // before any name is built.
    if (!IsConfinedName(d.bookCode)) {
      RunError(kReadError, "the book code is no file name");
    }
    // With the code "AB", mode 0 has a file for each chapter, "txAB" for chapter 0 and "AB-3" for
    // chapter 3; other modes keep them all in "AB.cpz".
    if (d.storageMode == 0) {
      const std::string name = c == 0 ? "tx" + d.bookCode : d.bookCode + "-" + std::to_string(c);
      LoadChapter(reader, name, false, 0, page);
    } else {
      const bool compressed = c == 0 || d.compressedFlags[chapter];
      // Chapter 0 is the last chunk: with 13 chapters it is chunk 14, whose size is entry 15, the
      // last one ReadDirectory fills. Its index is never 0 here, which would mean the whole file.
      const int chunkIndex = c == 0 ? d.chapterCount + 1 : c;
      LoadChapter(reader, d.bookCode + ".cpz", compressed, chunkIndex, page);
    }
    // Set after the load has returned, so a load that does not finish never marks its chapter as
    // the one in the buffer.
    reader.state.loadedChapter = c;
  }
  // Has to come before the table is used, since IndexChapterPages sets no page ends for chapter 0.
  if (c == 0) return {0, 1};
  const int k = PageWithinChapter(reader, page);
  if (k < 1 || k > kMaxChapterPages) {
    // A page past the chapter's page index, such as the history page 1000 (taken as a page of
    // chapter 1), has no text: it is an empty page at the end of the chapter's bytes.
    const auto end = static_cast<std::uint16_t>(std::min<std::size_t>(reader.chapter.size, 65535));
    return {end, end};
  }
  const auto& table = reader.chapter.pageOffsetTable;
  // A page ends where the next one starts, so its range includes its own page-end line, and the
  // table needs one entry beyond the last page.
  return {table[static_cast<std::size_t>(k)], table[static_cast<std::size_t>(k) + 1]};
}

void LoadChapter(Reader& reader, std::string_view name, bool compressed, int chunkIndex,
                 std::int16_t page) {
  Machine& m = reader.machine;
  const int c = ChapterOfPage(reader, page);
  std::int16_t keyPage = page;
  // Only the packed file has chunks; a separate chapter file is read whole.
  if (chunkIndex > 0 && c >= kSharedChunk && c <= kSharedChunk + 2) {
    // A page of chapter 12 thus loads chunk 11, while `page` itself stays as it was for the
    // indexing below.
    chunkIndex = kSharedChunk;
    keyPage = kSharedKeyPage;
  }
  const int clockX = reader.screen.centreX - 8;
  const int clockY = reader.screen.centreY - 8;
  BusyClock(reader, clockX, clockY);

  dos::File f;
  OpenChapterFile(reader, f, name);
  // The size has to be set before the two scans below, which both run up to it.
  reader.chapter.size = ReadChapterBytes(reader, f, name, compressed, chunkIndex);
  dos::Close(m, f);
  CheckRead(reader, f, name);

  const std::int16_t keyChapter = ChapterOfPage(reader, keyPage);
  const std::uint8_t key = reader.directory.chapterKeyTable[static_cast<std::size_t>(keyChapter)];
  FindChapterMessages(reader, key, keyChapter >= 1);
  IndexChapterPages(reader, page);

  // Same place as the first call, so the XOR drawing removes the indicator.
  BusyClock(reader, clockX, clockY);
  console::FlushKeyboard(m.console);
}

void IndexChapterPages(Reader& reader, std::int16_t page) {
  ChapterBuffer& chapter = reader.chapter;
  auto& table = chapter.pageOffsetTable;
  // Page 1 starts at the first byte; the scan finds the starts from page 2 on, which is why `k`
  // begins at 2.
  table[1] = 0;
  const std::int16_t c = ChapterOfPage(reader, page);
  const std::uint8_t key = reader.directory.chapterKeyTable[static_cast<std::size_t>(c)];
  if (c == 0) return;
  // Pages that have no page-end line are empty, at the end of the data.
  std::fill(table.begin() + 2, table.end(), static_cast<std::uint16_t>(chapter.size));
  std::size_t k = 2;
  for (std::size_t j = 0; j < chapter.size; ++j) {
    const std::uint8_t b = DecodedByte(chapter, j, key);
    // A text-end byte among the first five does not stop the scan.
    if (b == markup::kTextEnd && j > 4) break;
    if (b != markup::kPageEndLine) continue;
    while (j + 1 < chapter.size && DecodedByte(chapter, j, key) != markup::kLineFeed) ++j;
    // Tested before the write, so a page too many ends the run and does not write past the table.
    if (k >= table.size()) {
      RunError(kReadError, "chapter " + std::to_string(c) + " has more than 48 pages");
    }
    // With the line feed of the first page-end line at byte 499, page 2 starts at 500. If no line
    // feed follows, `j` stops at the last byte and the next page starts at the chapter's size,
    // which makes it empty.
    table[k++] = static_cast<std::uint16_t>(j + 1);
  }
}

}  // namespace lector
