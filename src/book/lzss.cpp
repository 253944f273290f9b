// The LZSS expansion core shared by the memory and file modes of the decoder and by the tools.
#include "book/lzss.h"

#include <array>

namespace lector {

namespace {

constexpr std::size_t kRingSize = 4096;
constexpr std::size_t kRingMask = kRingSize - 1;
constexpr std::size_t kRingStart = 4078;  // the ring size minus the look-ahead of 18

}  // namespace

LzssResult LzssExpand(std::span<const std::uint8_t> input, std::size_t inputLength,
                      std::span<std::uint8_t> output) {
  // Conforming streams never read the ring's last 18 bytes before writing them; spaces there keep
  // damaged streams deterministic.
  std::array<std::uint8_t, kRingSize> ring;
  ring.fill(' ');
  std::size_t r = kRingStart;
  std::size_t consumed = 0;
  LzssResult out;

  // A fetch that makes the consumed count reach inputLength ends the input without giving a byte.
  const auto fetch = [&](std::uint8_t& c) {
    if (consumed + 1 >= inputLength || consumed >= input.size()) return false;
    c = input[consumed++];
    return true;
  };
  const auto write = [&](std::uint8_t c) {
    if (out.produced == output.size()) {
      out.outputFull = true;
      return false;
    }
    output[out.produced++] = c;
    ring[r] = c;
    r = (r + 1) & kRingMask;
    return true;
  };

  unsigned flags = 0;
  for (;;) {
    flags >>= 1;
    if ((flags & 0x100) == 0) {
      std::uint8_t c = 0;
      if (!fetch(c)) break;
      flags = c | 0xFF00u;
    }
    if ((flags & 1) != 0) {
      std::uint8_t c = 0;
      if (!fetch(c) || !write(c)) break;
    } else {
      std::uint8_t i = 0;
      std::uint8_t j = 0;
      if (!fetch(i) || !fetch(j)) break;
      const std::size_t position = i | (static_cast<std::size_t>(j & 0xF0) << 4);
      const std::size_t length = (j & 0x0Fu) + 3u;
      // Byte by byte, so that a match overlapping what it writes repeats bytes.
      bool room = true;
      for (std::size_t k = 0; k < length && room; ++k) {
        room = write(ring[(position + k) & kRingMask]);
      }
      if (!room) break;
    }
  }
  return out;
}

}  // namespace lector
