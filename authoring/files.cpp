// Whole-file reading and writing, and the file names of a book's parts.
#include "authoring/files.h"

#include <fstream>
#include <iterator>

#include "authoring/authoring_error.h"

namespace lector {

// Moves whole files between disk and memory as bytes, with text versions that only copy to or from
// a string and convert neither encoding nor line ends. Binary mode keeps each byte as it is. A
// file that cannot be opened for reading throws AuthoringError with its path.
Bytes ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AuthoringError(path.string() + ": cannot be read");
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadTextFile(const std::filesystem::path& path) {
  const Bytes bytes = ReadWholeFile(path);
  return std::string(bytes.begin(), bytes.end());
}

void WriteWholeFile(const std::filesystem::path& path, const Bytes& bytes) {
  // A bare file name has no parent, and there is then no folder to make.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw AuthoringError(path.string() + ": cannot be written");
}

void WriteTextFile(const std::filesystem::path& path, const std::string& text) {
  WriteWholeFile(path, Bytes(text.begin(), text.end()));
}

std::string CodeText(const BookSource& book) {
  return std::string{static_cast<char>(book.code[0]), static_cast<char>(book.code[1])};
}

// With code "15", chapter 0 gives "tx15" and chapter 3 gives "15-3".
std::string SeparateChapterName(const std::string& code, std::size_t chapter) {
  return chapter == 0 ? "tx" + code : code + "-" + std::to_string(chapter);
}

}  // namespace lector
