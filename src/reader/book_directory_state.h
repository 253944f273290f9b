// The book's directory, read from the last bytes of the book file: the book code, the chapter
// count, the text keys, the chunk tables, the first page of every chapter, the pages of the D
// command and the `SectionTable`.
//
// Tables indexed from 1 keep an unused slot 0, so that indices read as the book's own.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace lector {

constexpr int kMaxChapters = 48;       // chapters 1..48; chapter 0 holds the messages
constexpr int kMaxChunks = 50;         // text chunks and picture chunks, each 1..50
constexpr int kMaxCyclePages = 20;     // pages of the D command
constexpr int kSectionSlots = 48;      // section records 0..47
constexpr int kDirectoryBytes = 2000;  // the directory lies within the file's last 2000 bytes

struct SectionRecord {
  std::uint16_t firstPage = 0;  // compared as unsigned
  std::uint16_t columns = 0;    // 0 = one column
  std::uint16_t titleMessage = 0;
  std::uint16_t scheme = 0;
  std::uint16_t background = 0;  // 100 = the paper colour
  std::uint16_t textStyle = 0;   // 100 or more = keep the current style
  std::uint16_t widthValue = 0;  // characters per line, plus 500 when not justified
};

struct BookDirectory {
  std::string bookCode;           // two characters
  std::uint16_t storageMode = 1;  // 0 = separate chapter files, 1 = packed with keys, else packed
  std::uint16_t cyclePageCount = 0;
  std::uint16_t reserved = 0;
  std::uint16_t chapterCount = 0;
  std::uint16_t flagWord = 0;
  std::uint16_t pictureChunkCount = 0;
  std::array<std::uint8_t, kMaxChapters + 1> chapterKeyTable{};       // chapters 0..48
  std::array<std::int16_t, kMaxChunks + 1> chapterFirstPage{};        // 1..50
  std::array<std::int16_t, kMaxCyclePages + 1> cyclePageTable{};      // 1..20
  std::array<std::uint16_t, kMaxChunks + 1> chunkSizeTable{};         // 1..50
  std::array<std::uint16_t, kMaxChunks + 1> pictureChunkSizeTable{};  // 1..50
  std::array<bool, kMaxChapters + 1> compressedFlags{};               // 1..48
  std::array<SectionRecord, kSectionSlots> sectionTable{};
  int sectionCount = 0;  // complete records counted as the table is filled (at most 47)
  std::uint16_t lastPage = 0;
};

}  // namespace lector
