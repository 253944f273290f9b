// The two modes of the LZSS decoder on the reader: memory mode expands a chunk read whole into
// the chapter buffer; file mode expands a stream read from the open book file in 1024-byte
// blocks into the caller's buffer.
#pragma once

#include <cstdint>
#include <span>

#include "book/lzss.h"

namespace lector {

struct Reader;

// Memory mode: the input is the chunk, inputLength its stored size (so its last byte is never
// decoded); the output is the chapter buffer.
LzssResult LzssDecode(Reader& reader, std::span<const std::uint8_t> input, std::size_t inputLength);
// File mode: the stream starts at baseOffset in the book file, which must be open; reading past
// the file's end sees the block buffer's older contents, as a short block read leaves them.
LzssResult LzssDecode(Reader& reader, std::size_t inputLength, std::span<std::uint8_t> outBuffer,
                      std::uint32_t baseOffset);

}  // namespace lector
