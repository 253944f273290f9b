// The LZSS expansion core shared by the memory and file modes of the decoder and by the tools.
//
// The output itself stands in for the ring: the ring position a match names is a distance back
// from the write position, and a distance reaching before the first output byte reads the
// ring's spaces. (Conforming streams never read ring positions 4078..4095 before writing them;
// spaces there keep damaged streams deterministic.)
#include "book/lzss.h"

#include <algorithm>
#include <cstring>

namespace lector {

namespace {

constexpr std::size_t kRingMask = kLzssRingSize - 1;

// How far back from the write position the ring position of a match lies: 1..4096, where 4096
// is the write position itself, the byte written 4096 bytes ago.
std::size_t MatchDistance(std::size_t produced, std::uint8_t first, std::uint8_t second) {
  const std::size_t position = first | (static_cast<std::size_t>(second & 0xF0) << 4);
  return ((kLzssRingStart + produced - position - 1) & kRingMask) + 1;
}

// Writes length bytes copied from distance bytes back. A source that overlaps what it writes
// repeats bytes, as a byte-by-byte copy through the ring does.
void CopyMatch(std::uint8_t* out, std::size_t produced, std::size_t distance, std::size_t length) {
  std::uint8_t* to = out + produced;
  if (distance > produced) {
    for (std::size_t k = 0; k < length; ++k) {
      to[k] = produced + k >= distance ? out[produced + k - distance] : ' ';
    }
    return;
  }
  const std::uint8_t* from = to - distance;
  if (distance == 1) {  // a run of the byte before
    std::memset(to, *from, length);
    return;
  }
  if (distance >= 8 && length >= 8) {
    // Eight bytes at a time never read what they write; the last step may rewrite a few bytes
    // of this match with the same values.
    std::size_t k = 0;
    for (; k + 8 <= length; k += 8) std::memcpy(to + k, from + k, 8);
    if (k < length) std::memcpy(to + length - 8, from + length - 8, 8);
    return;
  }
  if (length >= 4 && distance >= length) {  // 4..7 bytes that do not overlap what they write
    std::memcpy(to, from, 4);
    std::memcpy(to + length - 4, from + length - 4, 4);
    return;
  }
  for (std::size_t k = 0; k < length; ++k) to[k] = from[k];
}

}  // namespace

LzssResult LzssExpand(std::span<const std::uint8_t> input, std::size_t inputLength,
                      std::span<std::uint8_t> output) {
  // The bytes a fetch can give: the one whose fetch makes the count reach inputLength is never
  // used.
  const std::size_t usable = std::min(input.size(), inputLength == 0 ? 0 : inputLength - 1);
  const std::uint8_t* in = input.data();
  std::uint8_t* out = output.data();
  const std::size_t room = output.size();
  std::size_t consumed = 0;
  LzssResult result;
  std::size_t& produced = result.produced;

  unsigned flags = 0;
  for (;;) {
    flags >>= 1;
    if ((flags & 0x100) == 0) {
      if (consumed == usable) break;
      flags = in[consumed++] | 0xFF00u;
    }
    if ((flags & 1) != 0) {
      if (consumed == usable) break;
      if (produced == room) {
        result.outputFull = true;
        break;
      }
      out[produced++] = in[consumed++];
      continue;
    }
    if (usable - consumed < 2) break;
    const std::size_t distance = MatchDistance(produced, in[consumed], in[consumed + 1]);
    std::size_t length = (in[consumed + 1] & 0x0Fu) + kLzssMinMatch;
    consumed += 2;
    if (room - produced < length) {
      length = room - produced;
      result.outputFull = true;
    }
    CopyMatch(out, produced, distance, length);
    produced += length;
    if (result.outputFull) break;
  }
  return result;
}

}  // namespace lector
