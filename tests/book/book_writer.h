// A tiny writer of book files for the tests: the packed file with its directory, the separate
// chapter files, and a literal-only LZSS stream. Damaged books are made by editing its output.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "reader/reader.h"

namespace lector::test {

using Bytes = std::vector<std::uint8_t>;

struct TestBook {
  std::string code = "15";
  std::uint16_t storageMode = 1;
  // Texts after the key is applied: chapters[0] is the message chapter, chapters[c] chapter c.
  std::vector<Bytes> chapters;
  std::vector<std::uint8_t> keys;        // 0..K; missing keys are 0
  std::vector<bool> compressed;          // 1..K (index 0 unused); missing flags are false
  std::vector<std::int16_t> firstPages;  // 1..K (index 0 unused); entry 1 is replaced by −2
  std::vector<std::int16_t> cyclePages;
  std::vector<Bytes> pictures;  // picture chunks 2..C
  std::vector<std::array<std::uint16_t, 7>> sections;
};

Bytes Text(std::string_view s);
// A stream of literals only, with one byte after it that the end rule never decodes.
Bytes LiteralStream(const Bytes& plain);
// The bytes as stored with the key: each byte minus the key.
Bytes Keyed(const Bytes& text, std::uint8_t key);
// The directory words: everything after the picture area.
Bytes DirectoryBytes(const TestBook& book, const std::vector<std::uint16_t>& chunkSizes,
                     const std::vector<std::uint16_t>& pictureSizes);
// The packed file, or for storageMode 0 the directory file (the chapters go to their own files).
Bytes BookFile(const TestBook& book);
void WriteFile(const std::filesystem::path& path, const Bytes& bytes);
Bytes ReadFile(const std::filesystem::path& path);
// Writes the book file "15.cpz" (and the chapter files) into dir.
void WriteBook(const std::filesystem::path& dir, const TestBook& book);

// A fresh directory for one test, removed at the end.
struct TempDir {
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::filesystem::path path;
};

// A machine and a reader on a book directory, with the program directory at C:\.
struct ReaderOnBook {
  explicit ReaderOnBook(const std::filesystem::path& dir) {
    machine.dos.bookDirectory = dir;
    reader.state.programDirectory = "C:\\";
  }
  Machine machine;
  Reader reader{machine};
};

// Pages 1..n per chapter, with page-end lines; each page's text names its page.
Bytes Pages(int first, int count, std::string_view messages = {});

}  // namespace lector::test
