// The LZSS encoder of the book format: a 4096-byte ring pre-filled with spaces, writing from
// position 4078, a look-ahead of 18 bytes and matches of 3..18 bytes, one flag byte before every
// eight items. Matches are found with the binary search trees of the classic reference coder, so
// the streams are the ones that coder writes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lector {

std::vector<std::uint8_t> LzssEncode(std::span<const std::uint8_t> input);

}  // namespace lector
