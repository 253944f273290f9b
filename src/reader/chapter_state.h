// The chapter in memory: the chapter buffer with the stored bytes of the loaded chapter, its page
// index and the start of its chapter messages.
//
// The buffer keeps the stored bytes; the text byte at offset i is (bytes[i] + key) mod 256, the
// key being the chapter's text key. Bytes past `size` keep what earlier loads left there.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lector {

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
  std::uint16_t chapterMessageCount = 0;  // the lines that follow the first one after the text
};

// The decoded text byte at offset i of the chapter buffer.
inline std::uint8_t DecodedByte(const ChapterBuffer& chapter, std::size_t i, std::uint8_t key) {
  return static_cast<std::uint8_t>(chapter.bytes[i] + key);
}

}  // namespace lector
