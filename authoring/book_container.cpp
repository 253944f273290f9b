// Reading and writing the book file's chunks and directory words.
#include "authoring/book_container.h"

#include <numeric>
#include <string>

#include "authoring/authoring_error.h"

namespace lector {
namespace {

// They lie directly before the section area, so ReadBookContainer finds each one by its distance
// back from there.
constexpr std::size_t kFixedWords = 10;  // unread ×2, storage, T, reserved, K, code ×2, flag, C
// Seven words of two bytes, as in SectionWords.
constexpr std::size_t kSectionBytes = 14;

// The terms follow the file's order: keys, first pages, cycle pages, chunk sizes, picture chunk
// sizes, compressed flags. For k = 2, t = 0, c = 1 that is 6 + 4 + 0 + 8 + 2 + 4 = 24 bytes.
std::size_t TableBytes(std::size_t k, std::size_t t, std::size_t c) {
  return 2 * (k + 1) + 2 * k + 2 * t + 2 * (k + 2) + 2 * c + 2 * k;
}

void Check(bool ok, const std::string& what) {
  if (!ok) throw AuthoringError(what);
}

// Reading and writing share these limits, so a book that one accepts is not refused by the other
// for its counts.
void CheckCapacities(std::size_t k, std::size_t t, std::size_t c, std::size_t r) {
  Check(k <= kChapterCapacity, std::to_string(k) + " chapters: at most 48");
  Check(t <= kCyclePageCapacity, std::to_string(t) + " cycle pages: at most 20");
  Check(c <= kPictureChunkCapacity, std::to_string(c) + " picture chunks: at most 50");
  Check(r <= kSectionCapacity, std::to_string(r) + " section records: at most 48");
}

// Low byte first: 0x1234 is written as 34 12.
void PutWord(Bytes& out, std::uint16_t w) {
  out.push_back(static_cast<std::uint8_t>(w & 0xFF));
  out.push_back(static_cast<std::uint8_t>(w >> 8));
}

void PutWords(Bytes& out, const std::vector<std::uint16_t>& words) {
  for (std::uint16_t w : words) PutWord(out, w);
}

// At reads at an absolute offset and leaves pos alone; Words reads from pos and moves it on.
// Neither checks bounds, so the caller must have proved the range first.
struct WordReader {
  std::span<const std::uint8_t> file;
  std::size_t pos;

  std::uint16_t At(std::size_t offset) const {
    return static_cast<std::uint16_t>(file[offset] | (file[offset + 1] << 8));
  }
  std::vector<std::uint16_t> Words(std::size_t count) {
    std::vector<std::uint16_t> out;
    for (std::size_t i = 0; i < count; ++i, pos += 2) out.push_back(At(pos));
    return out;
  }
};

// The size_t start value keeps the sum from wrapping at 16 bits.
std::size_t SumOf(const std::vector<std::uint16_t>& sizes) {
  return std::accumulate(sizes.begin(), sizes.end(), std::size_t{0});
}

// A size of 0 yields an empty chunk, so indexes stay in step with the size table. The caller must
// have checked that the sizes fit in the file.
std::vector<Bytes> Chunks(std::span<const std::uint8_t> file, std::size_t start,
                          const std::vector<std::uint16_t>& sizes) {
  std::vector<Bytes> out;
  for (std::uint16_t size : sizes) {
    out.emplace_back(file.begin() + static_cast<std::ptrdiff_t>(start),
                     file.begin() + static_cast<std::ptrdiff_t>(start + size));
    start += size;
  }
  return out;
}

}  // namespace

// Any nonzero storage word counts as packed, not only kStoragePacked.
bool IsPacked(const DirectoryWords& d) {
  return d.storage != kStorageSeparate;
}

// A storage word of 2 is packed yet has key 0. With storage 1 a key word of 0x0105 gives 5.
std::uint8_t EffectiveKey(const DirectoryWords& d, std::size_t chapter) {
  if (d.storage != kStoragePacked || chapter >= d.keys.size()) return 0;
  return static_cast<std::uint8_t>(d.keys[chapter] & 0xFF);
}

// Works backwards from the end: the last word gives the section area's length, the fixed words
// before it give the counts, and the counts give the size and start of the tables.
BookContainer ReadBookContainer(std::span<const std::uint8_t> file) {
  const std::size_t e = file.size();
  Check(e >= 2 * kFixedWords + 2, "the file is too short to hold a directory");
  WordReader in{file, 0};
  const std::size_t l = in.At(e - 2);
  // Keeps d at 20 or more, so that the offsets back to d - 20 cannot wrap below zero.
  Check(l >= 2 && l + 2 * kFixedWords <= e,
        "the directory length " + std::to_string(l) + " does not fit in the file");
  // With e = 1000 and l = 30, d is 970, the fixed words start at 950 and the section area holds 28
  // bytes, two records.
  const std::size_t d = e - l;
  BookContainer book;
  DirectoryWords& dir = book.directory;
  const std::size_t c = in.At(d - 2);
  dir.flag = in.At(d - 4);
  dir.codeWords = {in.At(d - 8), in.At(d - 6)};
  const std::size_t k = in.At(d - 10);
  dir.reserved = in.At(d - 12);
  const std::size_t t = in.At(d - 14);
  dir.storage = in.At(d - 16);
  dir.unread = {in.At(d - 20), in.At(d - 18)};
  const std::size_t sectionArea = l - 2;
  CheckCapacities(k, t, c, sectionArea / kSectionBytes);
  const std::size_t tables = TableBytes(k, t, c);
  // Must precede the subtraction for q, which is unsigned and would wrap.
  Check(tables + 2 * kFixedWords <= d, "the directory's tables run past the start of the file");
  const std::size_t q = d - 2 * kFixedWords - tables;
  Check(e - q <= kDirectoryWindow, "the directory (" + std::to_string(e - q) +
                                       " bytes) does not lie within the last 2000 bytes");
  // Each call continues where the last one stopped, so these lines must keep the file's order of
  // tables.
  in.pos = q;
  dir.keys = in.Words(k + 1);
  dir.firstPages = in.Words(k);
  dir.cyclePages = in.Words(t);
  dir.chunkSizes = in.Words(k + 2);
  dir.pictureChunkSizes = in.Words(c);
  dir.compressedFlags = in.Words(k);
  // The fixed words were already read by offset; pos jumps over them to the section records.
  in.pos = d;
  for (std::size_t r = 0; r < sectionArea / kSectionBytes; ++r) {
    const std::vector<std::uint16_t> w = in.Words(7);
    dir.sections.push_back({w[0], w[1], w[2], w[3], w[4], w[5], w[6]});
  }
  // Takes the bytes too few for a whole record, without the closing length word.
  dir.sectionTail.assign(file.begin() + static_cast<std::ptrdiff_t>(in.pos), file.end() - 2);

  // In the separate form the text chunk sizes describe other files and take no room here.
  const std::size_t textArea = IsPacked(dir) ? SumOf(dir.chunkSizes) : 0;
  const std::size_t pictureEnd = textArea + SumOf(dir.pictureChunkSizes);
  // This bound is what lets Chunks and the gap below slice the file without checks of their own.
  Check(pictureEnd <= q, "the chunks (" + std::to_string(pictureEnd) +
                             " bytes) run into the directory at " + std::to_string(q));
  if (IsPacked(dir)) book.textChunks = Chunks(file, 0, dir.chunkSizes);
  book.pictureChunks = Chunks(file, textArea, dir.pictureChunkSizes);
  book.gap.assign(file.begin() + static_cast<std::ptrdiff_t>(pictureEnd),
                  file.begin() + static_cast<std::ptrdiff_t>(q));
  return book;
}

// The counts are taken from the tables themselves, and the parts are checked against each other
// before a byte is laid out.
Bytes WriteBookContainer(const BookContainer& book) {
  const DirectoryWords& dir = book.directory;
  const std::size_t k = dir.firstPages.size();
  const std::size_t t = dir.cyclePages.size();
  const std::size_t c = dir.pictureChunkSizes.size();
  CheckCapacities(k, t, c, dir.sections.size());
  Check(dir.keys.size() == k + 1, "there must be a key for every chapter 0.." + std::to_string(k));
  Check(dir.chunkSizes.size() == k + 2 && dir.compressedFlags.size() == k,
        "the chunk size and compressed flag tables do not match the chapter count");
  Check(book.pictureChunks.size() == c, "the picture chunks do not match their size table");
  // Separate books must bring no text chunks at all.
  Check(IsPacked(dir) ? book.textChunks.size() == k + 2 : book.textChunks.empty(),
        "the text chunks do not match the storage form");
  for (std::size_t i = 0; i < book.textChunks.size(); ++i) {
    Check(book.textChunks[i].size() == dir.chunkSizes[i],
          "text chunk " + std::to_string(i + 1) + " does not match its size");
  }
  for (std::size_t i = 0; i < c; ++i) {
    Check(book.pictureChunks[i].size() == dir.pictureChunkSizes[i],
          "picture chunk " + std::to_string(i + 1) + " does not match its size");
  }
  const std::size_t sectionArea = kSectionBytes * dir.sections.size() + dir.sectionTail.size();
  // The length word counts its own two bytes and must itself fit in 16 bits.
  Check(sectionArea + 2 <= 0xFFFF, "the section area is too long");

  Bytes out;
  for (const Bytes& chunk : book.textChunks) out.insert(out.end(), chunk.begin(), chunk.end());
  for (const Bytes& chunk : book.pictureChunks) out.insert(out.end(), chunk.begin(), chunk.end());
  out.insert(out.end(), book.gap.begin(), book.gap.end());
  const std::size_t directoryStart = out.size();
  PutWords(out, dir.keys);
  PutWords(out, dir.firstPages);
  PutWords(out, dir.cyclePages);
  PutWords(out, dir.chunkSizes);
  PutWords(out, dir.pictureChunkSizes);
  PutWords(out, dir.compressedFlags);
  // This order mirrors the offsets in ReadBookContainer, from unread[0] at d - 20 to the picture
  // count at d - 2. A change here needs the same change there.
  PutWords(out, {dir.unread[0], dir.unread[1], dir.storage, static_cast<std::uint16_t>(t),
                 dir.reserved, static_cast<std::uint16_t>(k), dir.codeWords[0], dir.codeWords[1],
                 dir.flag, static_cast<std::uint16_t>(c)});
  for (const SectionWords& s : dir.sections) PutWords(out, {s.begin(), s.end()});
  out.insert(out.end(), dir.sectionTail.begin(), dir.sectionTail.end());
  PutWord(out, static_cast<std::uint16_t>(sectionArea + 2));
  // The size is known only once everything is written; exactly 2000 bytes still pass.
  Check(out.size() - directoryStart <= kDirectoryWindow,
        "the directory (" + std::to_string(out.size() - directoryStart) +
            " bytes) does not fit in the last 2000 bytes");
  return out;
}

}  // namespace lector
