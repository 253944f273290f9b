// The benchmark inputs, read from the demo book's file through the tools' container codec.
#include "lzss_inputs.h"

#include <cstdlib>
#include <filesystem>

#include "authoring/book_container.h"
#include "authoring/chunk_codec.h"
#include "authoring/files.h"
#include "authoring/lzss_encode.h"
#include "book/chapter.h"
#include "book/lzss.h"

namespace lector::bench {
namespace {

struct DemoContent {
  Bytes chapters;  // chapters 1..K, then chapter 0
  Bytes pictures;
};

// Rebuilds the plain content in memory: each chunk is expanded where needed, chapters are then
// decoded with their key, and the results are joined without separators. The key table has one
// entry more than there are chapters, because chapter 0 has a key too.
DemoContent ReadDemoContent() {
  const BookContainer book = ReadBookContainer(
      ReadWholeFile(std::filesystem::path(LECTOR_DEMO_BOOK) / std::string(kBookFileName)));
  const DirectoryWords& d = book.directory;
  const std::size_t count = d.keys.size() - 1;
  DemoContent content;
  // Text chunk c + 1 holds chapter c; the message area, chapter 0, is chunk K + 2.
  for (std::size_t c = 1; c <= count + 1; ++c) {
    const std::size_t chapter = c <= count ? c : 0;
    const Bytes& chunk = book.textChunks[c <= count ? c : count + 1];
    // The flags start at chapter 1, so chapter 1 uses flag 0. Chapter 0 has no flag and is always
    // expanded.
    const bool compressed = chapter == 0 || d.compressedFlags[chapter - 1] == 1;
    const Bytes stored = compressed ? ExpandChapterChunk(chunk) : chunk;
    for (std::uint8_t b : stored) {
      // The cast keeps the sum modulo 256: a stored 0xF0 with key 0x20 becomes 0x10.
      content.chapters.push_back(static_cast<std::uint8_t>(b + EffectiveKey(d, chapter)));
    }
  }
  for (std::size_t p = 1; p < book.pictureChunks.size(); ++p) {
    const Bytes& chunk = book.pictureChunks[p];
    Bytes record(std::size_t{1} << 16);  // more than any picture buffer holds
    // The 64 KiB buffer shrinks to the bytes really produced, so no zero filling reaches the
    // joined pictures.
    record.resize(LzssExpand(chunk, chunk.size() + 1, record).produced);
    content.pictures.insert(content.pictures.end(), record.begin(), record.end());
  }
  return content;
}

const DemoContent& Demo() {
  // Read at the first call and then shared, so both inputs cost one reading of the book.
  static const DemoContent content = ReadDemoContent();
  return content;
}

LzssInput Make(std::string name, Bytes bytes) {
  LzssInput input{std::move(name), std::move(bytes), {}};
  // Encodes the member, since the parameter was moved from above.
  input.stream = LzssEncode(input.bytes);
  if (const char* folder = std::getenv("LECTOR_LZSS_INPUTS")) {
    WriteWholeFile(std::filesystem::path(folder) / (input.name + ".bin"), input.bytes);
    WriteWholeFile(std::filesystem::path(folder) / (input.name + ".lzss"), input.stream);
  }
  return input;
}

}  // namespace

const LzssInput& TextInput() {
  static const LzssInput input = [] {
    Bytes text = Demo().chapters;
    text.resize(33 * 1024);
    return Make("text", std::move(text));
  }();
  return input;
}

const LzssInput& BookInput() {
  static const LzssInput input = [] {
    Bytes book = Demo().chapters;
    book.insert(book.end(), Demo().pictures.begin(), Demo().pictures.end());
    Bytes bytes;
    while (bytes.size() < (1u << 20)) bytes.insert(bytes.end(), book.begin(), book.end());
    // Whole copies overshoot, then the last is cut: a 300000-byte book is added four times, and
    // 1200000 bytes become 1048576.
    bytes.resize(1u << 20);
    return Make("book", std::move(bytes));
  }();
  return input;
}

}  // namespace lector::bench
