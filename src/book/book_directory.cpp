// ReadDirectory: the directory tables from the last bytes of the book file.
#include "book/book_directory.h"

#include <string>

#include "reader/halt.h"
#include "reader/reader.h"

namespace lector {

namespace {

// Words by 1-based positions, as the directory's layout counts them from the buffer's start.
struct Words {
  std::span<const std::uint8_t> bytes;
  std::uint16_t At(std::size_t q) const {
    return static_cast<std::uint16_t>(bytes[q - 1] | (bytes[q] << 8));
  }
};

void Refuse(const std::string& what) {
  RunError(kReadError, "book directory: " + what);
}

// The 1-based position where the directory's tables end, read from its length word at the end of
// the buffer; nothing when that length does not fit in the buffer.
std::optional<std::size_t> DirectoryEnd(std::span<const std::uint8_t> buffer) {
  const std::size_t n = buffer.size();
  if (n < 18) return std::nullopt;
  const std::size_t length = Words{buffer}.At(n - 1);
  if (length < 2 || length + 16 > n) return std::nullopt;
  return n - length + 1;
}

std::string CodeAt(std::span<const std::uint8_t> buffer, std::size_t s) {
  return std::string{static_cast<char>(buffer[s - 9]), static_cast<char>(buffer[s - 7])};
}

}  // namespace

std::optional<std::string> BookCodeOf(std::span<const std::uint8_t> buffer) {
  const auto s = DirectoryEnd(buffer);
  if (!s) return std::nullopt;
  return CodeAt(buffer, *s);
}

void ReadDirectory(Reader& reader, std::span<const std::uint8_t> buffer) {
  BookDirectory& d = reader.directory;
  const std::size_t n = buffer.size();
  if (n < 18) Refuse("the book file is too short to hold one");
  const Words w{buffer};

  const auto end = DirectoryEnd(buffer);
  if (!end) {
    Refuse("its length " + std::to_string(w.At(n - 1)) + " does not fit in the file's last bytes");
  }
  const std::size_t s = *end;
  d.pictureChunkCount = w.At(s - 2);
  d.flagWord = w.At(s - 4);
  d.bookCode = CodeAt(buffer, s);
  d.chapterCount = w.At(s - 10);
  d.reserved = w.At(s - 12);
  d.cyclePageCount = w.At(s - 14);
  d.storageMode = w.At(s - 16);

  const std::size_t k = d.chapterCount;
  const std::size_t t = d.cyclePageCount;
  const std::size_t c = d.pictureChunkCount;
  if (k > kMaxChapters) Refuse(std::to_string(k) + " chapters, more than 48");
  if (t > kMaxCyclePages) Refuse(std::to_string(t) + " cycle pages, more than 20");
  if (c > kMaxChunks) Refuse(std::to_string(c) + " picture chunks, more than 50");
  // The tables start where the reading rule puts them: 22 + 2T + 8K + 2C + 4 bytes before the
  // section records (the two words just before `storageMode` are not read).
  const std::size_t tables = 22 + 2 * t + 8 * k + 4 + 2 * c;
  if (tables + 1 > s) Refuse("its tables do not fit in the file's last bytes");
  std::size_t q = s - tables;

  for (std::size_t i = 0; i <= k; ++i) {
    d.chapterKeyTable[i] = d.storageMode == 1 ? static_cast<std::uint8_t>(w.At(q + 2 * i)) : 0;
  }
  for (std::size_t i = k + 1; i < d.chapterKeyTable.size(); ++i) d.chapterKeyTable[i] = 0;
  q += 2 * (k + 1);
  d.chapterFirstPage.fill(0);
  for (std::size_t i = 1; i <= k; ++i) {
    d.chapterFirstPage[i] = static_cast<std::int16_t>(w.At(q + 2 * (i - 1)));
  }
  q += 2 * k;
  d.cyclePageTable.fill(0);
  for (std::size_t i = 1; i <= t; ++i) {
    d.cyclePageTable[i] = static_cast<std::int16_t>(w.At(q + 2 * (i - 1)));
  }
  q += 2 * t;
  d.chunkSizeTable.fill(0);
  for (std::size_t i = 1; i <= k + 2; ++i) d.chunkSizeTable[i] = w.At(q + 2 * (i - 1));
  q += 2 * (k + 2);
  d.pictureChunkSizeTable.fill(0);
  for (std::size_t i = 1; i <= c; ++i) d.pictureChunkSizeTable[i] = w.At(q + 2 * (i - 1));
  q += 2 * c;
  d.compressedFlags.fill(false);
  for (std::size_t i = 1; i <= k; ++i) d.compressedFlags[i] = w.At(q + 2 * (i - 1)) == 1;

  // Section records take every word from the first record to the end, the length word included:
  // words beyond the 48th record overwrite record 47, and the length word lands in the first
  // field of the record after the last complete one.
  d.sectionTable.fill({});
  int field = 1;
  int record = 0;
  for (std::size_t p = s; p + 1 <= n; p += 2) {
    const std::uint16_t v = w.At(p);
    SectionRecord& rec = d.sectionTable[static_cast<std::size_t>(record)];
    std::uint16_t* const fields[] = {&rec.firstPage, &rec.columns,    &rec.titleMessage,
                                     &rec.scheme,    &rec.background, &rec.textStyle,
                                     &rec.widthValue};
    *fields[field - 1] = v;
    if (++field > 7) {
      field = 1;
      if (record < kSectionSlots - 1) ++record;
    }
  }
  if (record == 0) Refuse("no complete section record");
  d.sectionCount = record;
  d.lastPage = d.sectionTable[static_cast<std::size_t>(record - 1)].firstPage;

  d.chapterFirstPage[1] = -2;
  for (std::size_t i = 2; i < d.chapterFirstPage.size(); ++i) {
    if (d.chapterFirstPage[i] == 0)
      d.chapterFirstPage[i] = static_cast<std::int16_t>(d.lastPage + 1);
  }
}

}  // namespace lector
