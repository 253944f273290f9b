// The chapter in memory: the chapter buffer with the stored bytes of the loaded chapter, its page
// index and the start of its chapter messages; loading a chapter from the book file or its own
// file, the book file's opening with the retry question, and the loading indicator.
//
// The buffer keeps the stored bytes; the text byte at offset i is (bytes[i] + key) mod 256, the
// key being the chapter's text key. Bytes past `size` keep what earlier loads left there.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lector {

struct Reader;

constexpr std::size_t kChapterBufferSize = 34815;
constexpr std::size_t kCompressedChunkLimit = 65532;
constexpr int kMaxChapterPages = 48;
constexpr std::string_view kBookFileName = "15.cpz";

struct ChapterBuffer {
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kChapterBufferSize);
  std::size_t size = 0;  // bytes of the loaded chapter
  // `pageOffsetTable`[k] (k = 1..49) is where page k of the chapter begins; entry k + 1 ends it.
  std::array<std::uint16_t, kMaxChapterPages + 2> pageOffsetTable{};
  std::uint16_t chapterMessageStart = 0;  // 0: the chapter has no chapter messages
};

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

// The decoded text byte at offset i of the chapter buffer.
inline std::uint8_t DecodedByte(const ChapterBuffer& chapter, std::size_t i, std::uint8_t key) {
  return static_cast<std::uint8_t>(chapter.bytes[i] + key);
}

}  // namespace lector
