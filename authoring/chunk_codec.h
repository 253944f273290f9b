// Compressed chapter chunks: the LZSS stream and one pad byte behind it, because the reader's
// decoder never decodes the last byte of a chapter chunk.
#pragma once

#include <span>

#include "authoring/book_container.h"

namespace lector {

Bytes CompressChapter(std::span<const std::uint8_t> stored, std::uint8_t pad);
// What the reader's decoder gives for the chunk; throws AuthoringError when that is longer than
// the chapter buffer.
Bytes ExpandChapterChunk(std::span<const std::uint8_t> chunk);

}  // namespace lector
