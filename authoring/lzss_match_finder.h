// Finding the longest earlier occurrence of the bytes at a position, for the LZSS encoder.
//
// Positions are indices in the history: the ring's 4078 spaces, then the input. A position's
// ring position is its index modulo 4096. The sources on offer are the 4078 positions before
// the one searched, the ones the classic reference coder keeps in its trees. They are kept in
// hash chains on their first three bytes, newest first. Where the searched position starts a
// run of one byte value, the sources that match beyond that run are found through the ends of
// earlier runs instead, filed by the byte that ends them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "book/lzss.h"

namespace lector {

struct LzssMatch {
  std::size_t length = 0;  // 0: none found
  std::size_t source = 0;  // history index of the earlier occurrence
};

class LzssMatchFinder {
 public:
  // Every chain step of a search without a bound on its depth.
  static constexpr std::size_t kExhaustive = SIZE_MAX;

  explicit LzssMatchFinder(std::span<const std::uint8_t> input);

  const std::uint8_t* History() const { return history_.data(); }
  // The history index of the first input byte, and one past the last.
  static constexpr std::size_t Start() { return kLzssRingStart; }
  std::size_t End() const { return end_; }

  // Offers the position as a source for the positions after it; positions are inserted in
  // order, each once.
  void Insert(std::size_t position) {
    const std::uint8_t* x = history_.data();
    const std::uint32_t h = Hash(x + position);
    const auto p = static_cast<std::uint32_t>(position);
    previous_[position % kLzssRingSize] = head_[h];
    head_[h] = p;
    // Without branches, as run ends come at random in pictures: a position that ends no run of
    // three or more gets a link that no chain reaches.
    const bool runBreaks = x[position - 1] != x[position];
    const std::size_t key = RunEndKey(x[position - 1], x[position]);
    runEndPrevious_[position % kLzssRingSize] = runEndHead_[key];
    runEndHead_[key] = runBreaks && p - currentRunStart_ >= kLzssMinMatch ? p : runEndHead_[key];
    currentRunStart_ = runBreaks ? p : currentRunStart_;
    runStart_[position % kLzssRingSize] = currentRunStart_;
  }
  // The longest match at position, of at most limit bytes, among the sources inserted and
  // within the window, when it is longer than atLeast; otherwise atLeast. depth bounds the
  // chain steps; with kExhaustive the result is the longest there is.
  LzssMatch Longest(std::size_t position, std::size_t limit, LzssMatch atLeast,
                    std::size_t depth) const;

 private:
  static constexpr int kHashBits = 13;

  // Of the first three bytes at p (the history has slack bytes behind the input).
  static std::uint32_t Hash(const std::uint8_t* p) {
    std::uint32_t k = 0;
    std::memcpy(&k, p, sizeof k);
    return ((k & 0xFFFFFFu) * 0x9E3779B1u) >> (32 - kHashBits);
  }

  static constexpr int kRunEndBits = 12;

  // Of a run's byte and the byte that ends it; runs of other bytes may share it.
  static std::size_t RunEndKey(std::uint8_t run, std::uint8_t end) {
    return ((static_cast<std::size_t>(run) << 8 | end) * 0x9E3779B1u >> 20) &
           ((std::size_t{1} << kRunEndBits) - 1);
  }

  std::size_t Lowest(std::size_t position) const;
  LzssMatch LongestInRun(std::size_t position, std::size_t limit, LzssMatch best, std::size_t depth,
                         std::size_t candidate) const;
  LzssMatch LongestRun(std::size_t position, std::size_t r0, LzssMatch best, std::size_t depth,
                       std::size_t candidate) const;

  std::vector<std::uint8_t> history_;
  std::size_t end_;
  std::vector<std::uint32_t> head_;                      // newest position of each hash, 0: none
  std::array<std::uint32_t, kLzssRingSize> previous_{};  // the next older position in its chain
  std::array<std::uint32_t, kLzssRingSize> runStart_{};  // where the run of a position starts
  std::uint32_t currentRunStart_ = 0;
  // The positions just past runs of three or more, by RunEndKey, newest first.
  std::vector<std::uint32_t> runEndHead_ = std::vector<std::uint32_t>(1u << kRunEndBits, 0);
  std::array<std::uint32_t, kLzssRingSize> runEndPrevious_{};
};

}  // namespace lector
