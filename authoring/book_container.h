// The book file as a structured image: its chunks and every word of its directory, read from
// and written to the exact bytes of the file. Unlike the reader, which parses whatever it is
// given, this codec refuses a file whose parts do not fit together, so that what it reads it
// writes back byte for byte.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace lector {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kDirectoryWindow = 2000;  // the reader reads the last 2000 bytes
constexpr std::size_t kChapterCapacity = 48;
constexpr std::size_t kCyclePageCapacity = 20;
constexpr std::size_t kPictureChunkCapacity = 50;
constexpr std::size_t kSectionCapacity = 48;
constexpr std::uint16_t kStoragePacked = 1;
constexpr std::uint16_t kStorageSeparate = 0;

using SectionWords = std::array<std::uint16_t, 7>;

// Every word of the directory, in the file's order of fields.
struct DirectoryWords {
  std::vector<std::uint16_t> keys;        // chapters 0..K
  std::vector<std::uint16_t> firstPages;  // chapters 1..K
  std::vector<std::uint16_t> cyclePages;
  std::vector<std::uint16_t> chunkSizes;  // text chunks 1..K + 2
  std::vector<std::uint16_t> pictureChunkSizes;
  std::vector<std::uint16_t> compressedFlags;  // chapters 1..K
  std::array<std::uint16_t, 2> unread{};       // the two words the reader skips
  std::uint16_t storage = kStoragePacked;
  std::uint16_t reserved = 0;
  std::array<std::uint16_t, 2> codeWords{};
  std::uint16_t flag = 0;
  std::vector<SectionWords> sections;
  Bytes sectionTail;  // bytes of the section area after the last complete record
};

struct BookContainer {
  DirectoryWords directory;
  std::vector<Bytes> textChunks;  // packed: chunks 1..K + 2 as stored; separate: none
  std::vector<Bytes> pictureChunks;
  Bytes gap;  // between the picture area and the directory
};

bool IsPacked(const DirectoryWords& d);
// The key added to the stored bytes of chapter c: the low byte of its word when the storage word
// is 1, else 0.
std::uint8_t EffectiveKey(const DirectoryWords& d, std::size_t chapter);

// Both throw AuthoringError naming the fault (what is too large, what does not fit).
BookContainer ReadBookContainer(std::span<const std::uint8_t> file);
Bytes WriteBookContainer(const BookContainer& book);

}  // namespace lector
