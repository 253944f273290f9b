// The LZSS encoder of the book format: a 4096-byte ring pre-filled with spaces, writing from
// position 4078, matches of 3..18 bytes, one flag byte before every eight items.
//
// The stream is never longer than the one the classic reference coder writes for the same bytes
// (its greedy parse over the longest matches of its 4078-byte window), and usually shorter: the
// items are chosen by the cheapest parse over the matches found, a parse in which that greedy
// parse is always one of the choices.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lector {

std::vector<std::uint8_t> LzssEncode(std::span<const std::uint8_t> input);

}  // namespace lector
