// The LZSS expansion of the book's compressed chunks, as a pure function on memory: a ring of
// 4096 bytes filled with spaces, the write position starting at 4078, one flag byte in front of
// every eight items (bit set: a literal byte; bit clear: a two-byte match of 3 to 18 bytes).
//
// The end rule: the input ends when a fetch makes the count of consumed bytes equal to
// `inputLength`, and that byte is not used; a stream of n stored bytes is decoded completely only
// with `inputLength` = n + 1. The input also ends when `input` runs out, and the output is never
// written past its span.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace lector {

// The stream format, shared with the tools' encoder.
inline constexpr std::size_t kLzssRingSize = 4096;
inline constexpr std::size_t kLzssRingStart = 4078;  // the first write position; before it, spaces
inline constexpr std::size_t kLzssMinMatch = 3;
inline constexpr std::size_t kLzssMaxMatch = 18;

struct LzssResult {
  std::size_t produced = 0;  // bytes written to the output
  bool outputFull = false;   // the stream had more to write than the output holds
};

LzssResult LzssExpand(std::span<const std::uint8_t> input, std::size_t inputLength,
                      std::span<std::uint8_t> output);

}  // namespace lector
