// BookDataName.
#include "book/book_identity.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

#include "book/book_directory.h"
#include "platform/dos/dos.h"
#include "reader/book_directory_state.h"
#include "reader/chapter_state.h"

namespace lector {

namespace {

// Names a book's data folder from a single reading of the book file. BookDataName gives the file's
// tail to BookCodeOf for the code, cleans that with SafeInFolderName, and hashes all the bytes
// with Fnv1a64.
std::uint64_t Fnv1a64(const std::vector<std::uint8_t>& bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const std::uint8_t b : bytes) {
    h ^= b;
    h *= 0x100000001b3ULL;
  }
  return h;
}

char SafeInFolderName(char c) {
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return letter || (c >= '0' && c <= '9') ? c : '_';
}

}  // namespace

std::string BookDataName(const std::filesystem::path& bookDirectory) {
  dos::Dos d;
  d.bookDirectory = bookDirectory;
  // A file that does not open yields no bytes and no error, and the name becomes "__-cbf29ce4",
  // from the hash's starting value.
  std::ifstream in(dos::ResolveDosName(d, kBookFileName).host, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  const std::size_t tail = std::min<std::size_t>(bytes.size(), kDirectoryBytes);
  std::string name = BookCodeOf(std::span(bytes).last(tail)).value_or("__");
  for (char& c : name) c = SafeInFolderName(c);
  char hash[9];
  // The shift keeps the upper half of the hash; its 8 digits and the closing zero fill the 9
  // characters.
  std::snprintf(hash, sizeof hash, "%08x", static_cast<unsigned>(Fnv1a64(bytes) >> 32));
  return name + "-" + hash;
}

}  // namespace lector
