// Hash chains over the LZSS window, and the passing over runs of one byte value.
#include "authoring/lzss_match_finder.h"

#include <algorithm>
#include <cstring>

namespace lector {
namespace {

// The oldest source the classic coder offers: 4078 positions back.
constexpr std::size_t kWindow = kLzssRingStart;
// Positions before this one are 18 spaces like it, so it alone stands for them.
constexpr std::size_t kFirstSource = kLzssRingStart - kLzssMaxMatch;
// Zero bytes behind the input, so that comparisons may read whole words.
constexpr std::size_t kSlack = 24;

std::uint64_t Word(const std::uint8_t* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// How many of the first limit (at most 24) bytes at a and b agree.
std::size_t CommonLength(const std::uint8_t* a, const std::uint8_t* b, std::size_t limit) {
  for (std::size_t n = 0; n < limit; n += 8) {
    if (const std::uint64_t d = Word(a + n) ^ Word(b + n); d != 0) {
      return std::min(limit, n + static_cast<std::size_t>(__builtin_ctzll(d)) / 8);
    }
  }
  return limit;
}

}  // namespace

LzssMatchFinder::LzssMatchFinder(std::span<const std::uint8_t> input)
    : history_(kLzssRingStart + input.size() + kSlack, 0),
      end_(kLzssRingStart + input.size()),
      head_(std::size_t{1} << kHashBits, 0) {
  std::fill_n(history_.begin(), kLzssRingStart, ' ');
  std::copy(input.begin(), input.end(), history_.begin() + kLzssRingStart);
  currentRunStart_ = kFirstSource;
  for (std::size_t p = kFirstSource; p < kLzssRingStart; ++p) Insert(p);
}

std::size_t LzssMatchFinder::Lowest(std::size_t position) const {
  return std::max(position - kWindow, kFirstSource);
}

LzssMatch LzssMatchFinder::Longest(std::size_t position, std::size_t limit, LzssMatch best,
                                   std::size_t depth) const {
  const std::uint8_t* x = history_.data();
  const std::uint8_t* here = x + position;
  const std::size_t lowest = Lowest(position);
  std::size_t candidate = head_[Hash(here)];
  if (here[1] == here[0] && here[2] == here[0]) {
    return LongestInRun(position, limit, best, depth, candidate);
  }
  for (; candidate >= lowest && depth > 0; --depth) {
    // A longer match must agree at the byte just past the best so far.
    if (x[candidate + best.length] == here[best.length]) {
      if (const std::size_t l = CommonLength(x + candidate, here, limit); l > best.length) {
        best = {l, candidate};
        if (l == limit) break;
      }
    }
    candidate = previous_[candidate % kLzssRingSize];
  }
  return best;
}

// The search when position starts a run of one byte value b, r0 bytes long (counted up to
// limit). A source matches beyond r0 bytes only where r0 bytes of b end an earlier run and the
// bytes after it agree, so those sources are the ends of runs of b that end with the byte that
// ends this run. Matching r0 bytes or fewer, the position before, when it holds b, matches r0;
// otherwise the longest earlier run decides.
LzssMatch LzssMatchFinder::LongestInRun(std::size_t position, std::size_t limit, LzssMatch best,
                                        std::size_t depth, std::size_t candidate) const {
  const std::uint8_t* x = history_.data();
  const std::uint8_t* here = x + position;
  const std::size_t lowest = Lowest(position);
  const std::size_t r0 = 1 + CommonLength(here, here + 1, limit - 1);
  if (x[position - 1] == here[0] && best.length < r0) best = {r0, position - 1};
  if (r0 < limit) {
    std::size_t end = runEndHead_[RunEndKey(here[0], here[r0])];
    for (std::size_t steps = depth; end >= lowest + r0 && steps > 0; --steps) {
      if (x[end - 1] == here[0] && x[end] == here[r0] &&
          end - runStart_[(end - 1) % kLzssRingSize] >= r0) {
        const std::size_t l = r0 + CommonLength(x + end, here + r0, limit - r0);
        if (l > best.length) {
          best = {l, end - r0};
          if (l == limit) return best;
        }
      }
      end = runEndPrevious_[end % kLzssRingSize];
    }
  }
  return best.length >= r0 ? best : LongestRun(position, r0, best, depth, candidate);
}

// The longest run of b among the sources, as far as it reaches r0: a source c in an earlier run
// of rc bytes matches min(rc, r0) bytes, and the older positions of its run, down to the run's
// start, have runs one byte longer each. So one step takes the whole run.
LzssMatch LzssMatchFinder::LongestRun(std::size_t position, std::size_t r0, LzssMatch best,
                                      std::size_t depth, std::size_t candidate) const {
  const std::uint8_t* x = history_.data();
  const std::size_t lowest = Lowest(position);
  for (; candidate >= lowest && depth > 0; --depth) {
    const std::uint8_t* c = x + candidate;
    if (c[0] != x[position] || c[1] != c[0] || c[2] != c[0]) {  // other bytes, the same hash
      candidate = previous_[candidate % kLzssRingSize];
      continue;
    }
    const std::size_t rc = 1 + CommonLength(c, c + 1, kLzssMaxMatch - 1);
    const std::size_t start = runStart_[candidate % kLzssRingSize];
    const std::size_t first = std::max(start, lowest);
    const LzssMatch found{std::min(r0, rc + (candidate - first)), first};
    if (found.length > best.length) {
      best = found;
      if (best.length == r0) break;
    }
    if (start < lowest) break;
    candidate = previous_[start % kLzssRingSize];
  }
  return best;
}

}  // namespace lector
