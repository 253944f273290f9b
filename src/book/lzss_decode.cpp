// LzssDecode in memory mode and in file mode, both through the one expansion core.
#include "book/lzss_decode.h"

#include <algorithm>
#include <array>
#include <vector>

#include "reader/halt.h"
#include "reader/reader.h"

namespace lector {

namespace {

constexpr std::size_t kBlockSize = 1024;

}  // namespace

LzssResult LzssDecode(Reader& reader, std::span<const std::uint8_t> input,
                      std::size_t inputLength) {
  return LzssExpand(input, inputLength, reader.chapter.bytes);
}

LzssResult LzssDecode(Reader& reader, std::size_t inputLength, std::span<std::uint8_t> outBuffer,
                      std::uint32_t baseOffset) {
  Machine& m = reader.machine;
  dos::File& f = reader.bookFile;
  // The bytes the decoder can use: all but the one whose fetch ends the input.
  const std::size_t usable = inputLength == 0 ? 0 : inputLength - 1;
  std::vector<std::uint8_t> input;
  input.reserve(usable);
  std::array<std::uint8_t, kBlockSize> block{};
  for (std::uint64_t position = 0; input.size() < usable; position += kBlockSize) {
    dos::Seek(m, f, static_cast<std::int64_t>(baseOffset + position));
    std::size_t read = 0;
    dos::BlockRead(m, f, block, kBlockSize, &read);
    if (const int error = dos::IOResult(m.dos); error != 0) {
      RunError(error, "reading a compressed stream of the book file");
    }
    const std::size_t take = std::min(kBlockSize, usable - input.size());
    input.insert(input.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(take));
  }
  return LzssExpand(input, inputLength, outBuffer);
}

}  // namespace lector
