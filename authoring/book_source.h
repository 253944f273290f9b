// The manifest of a book source directory (book.txt) as a plain struct, and its text form.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "authoring/book_container.h"

namespace lector {

// A chapter's text file and how its chunk is stored.
struct ChapterSource {
  std::uint16_t firstPage = 0;       // chapters 1..K
  std::uint16_t compressedFlag = 1;  // chapters 1..K: 1 compressed, any other word plain
  std::string file;
  std::uint8_t pad = 0;    // the byte behind a compressed stream
  std::string streamFile;  // the stored stream kept as cpzdump found it; empty: none
};

struct BookSource {
  std::array<std::uint8_t, 2> code{};
  std::array<std::uint8_t, 2> codeHigh{};
  std::uint16_t storage = kStoragePacked;
  std::vector<std::uint16_t> keys;
  ChapterSource messages;
  std::vector<ChapterSource> chapters;  // chapters 1..K
  std::vector<std::uint16_t> cyclePages;
  std::vector<SectionWords> sections;
  Bytes sectionTail;
  // Picture chunks 1..C: entry p is picture p; entry 0, never read, is empty when unnamed.
  // A name ending in ".png" is an image that cpzbuild turns into a record; any other file holds
  // the stored record as it stands.
  std::vector<std::string> pictures;
  // For image pictures: the caption's text file (UTF-8, one line), or empty for none.
  std::vector<std::string> pictureCaptions;
  std::string unreadChunk;
  std::string gap;
  std::uint16_t reserved = 0;
  std::uint16_t flag = 0;
  std::array<std::uint16_t, 2> unread{};
  std::optional<std::vector<std::uint16_t>> textChunkSizes;
};

// fileName names the manifest in errors ("book.txt:12: ...").
BookSource ParseManifest(const std::string& text, const std::string& fileName);
std::string WriteManifest(const BookSource& book);

constexpr const char* kManifestName = "book.txt";

}  // namespace lector
