// Compressed chapter chunks, encoded with our LZSS encoder and expanded with the reader's own
// decoder, so that the tools see exactly what the reader loads.
#include "authoring/chunk_codec.h"

#include "authoring/authoring_error.h"
#include "authoring/lzss_encode.h"
#include "book/chapter.h"
#include "book/lzss.h"

namespace lector {

Bytes CompressChapter(std::span<const std::uint8_t> stored, std::uint8_t pad) {
  Bytes chunk = LzssEncode(stored);
  chunk.push_back(pad);
  return chunk;
}

Bytes ExpandChapterChunk(std::span<const std::uint8_t> chunk) {
  Bytes out(kChapterBufferSize);
  const LzssResult result = LzssExpand(chunk, chunk.size(), out);
  if (result.outputFull) throw AuthoringError("the chunk expands to more than 34815 bytes");
  out.resize(result.produced);
  return out;
}

}  // namespace lector
