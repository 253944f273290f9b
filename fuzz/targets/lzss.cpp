// Fuzz target: LZSS expansion as a pure function, the reader's memory mode into the chapter
// buffer, and its file mode from the book file. The first two bytes choose the end rule's length
// (0: the stream's own length plus one) and the output's size; the rest is the stream.
#include <vector>

#include "book/chapter.h"
#include "book/lzss_decode.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lector;
  if (size < 2) return -1;
  const std::span<const std::uint8_t> stream{data + 2, size - 2};
  const std::size_t inputLength = data[0] == 0 ? stream.size() + 1 : data[0] * 97u;
  std::vector<std::uint8_t> output(data[1] * 131u);
  LzssExpand(stream, inputLength, output);

  fuzz::ScratchReader on;
  Reader& reader = on.reader;
  LzssDecode(reader, stream, inputLength);
  fuzz::WriteScratchFile(std::string{kBookFileName}, stream);
  fuzz::RunToEnd([&] {
    OpenBookFile(reader, kBookFileName);
    LzssDecode(reader, inputLength, output, data[0] & 7u);
  });
  return 0;
}
