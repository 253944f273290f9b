// The LZSS encoder: matches found along the greedy parse, and the cheapest parse over them,
// block by block.
//
// Costs are in bits: 9 for a literal (its byte and its flag bit), 17 for a match, so the stream's
// length is the total rounded up to whole bytes. The longest match is searched exhaustively at
// every position where the greedy parse starts an item, so that the greedy parse, item by item,
// is a path of the parse. Elsewhere a match at a position continues the one before it, one byte
// shorter, except two positions before the end of each greedy item, where a few recent sources
// are tried: there a match starting inside an item may reach beyond the next. Blocks end at
// positions where a greedy item starts, so the greedy parse stays a path of each block.
#include "authoring/lzss_encode.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>

#include "authoring/lzss_match_finder.h"
#include "book/lzss.h"

namespace lector {
namespace {

constexpr std::uint32_t kLiteralBits = 9;
constexpr std::uint32_t kMatchBits = 17;
// Chain steps tried two positions before the end of a greedy item (of all the positions inside
// an item, the one where other matches most often pay).
constexpr std::size_t kTailDepth = 4;
constexpr std::size_t kTailPosition = 2;
// A block is cut at the first greedy item at least this far from its start.
constexpr std::size_t kBlock = 4096;
constexpr std::size_t kBlockRoom = kBlock + kLzssMaxMatch;

// Appends items behind their flag bytes into an output sized for the longest stream.
struct ItemWriter {
  std::vector<std::uint8_t>& out;
  std::size_t at = 0;
  std::size_t flagAt = 0;
  unsigned mask = 0x100;  // the bit of the next item; 0x100: a new flag byte comes first

  void Literal(std::uint8_t c) {
    StartItem();
    out[flagAt] = static_cast<std::uint8_t>(out[flagAt] | mask);
    out[at++] = c;
    mask <<= 1;
  }
  void Match(std::size_t ringPosition, std::size_t length) {
    StartItem();
    out[at++] = static_cast<std::uint8_t>(ringPosition & 0xFF);
    out[at++] = static_cast<std::uint8_t>(((ringPosition >> 4) & 0xF0) | (length - kLzssMinMatch));
    mask <<= 1;
  }
  void StartItem() {
    if (mask == 0x100) {
      flagAt = at++;
      out[flagAt] = 0;
      mask = 1;
    }
  }
};

// The matches of one block, and its cheapest parse; each entry is written before it is read.
struct Block {
  std::size_t start;  // history index of the block's first byte
  std::size_t count;
  std::array<std::uint8_t, kBlockRoom> length;         // of the match at each position, or 0
  std::array<std::uint16_t, kBlockRoom> ringPosition;  // of its source
  std::array<std::uint32_t, kBlockRoom + 1> cost;
  std::array<std::uint8_t, kBlockRoom> take;  // the item's length: 1 for a literal
};

// The cheapest parse of the block, from its end backwards: cost[i] is the least cost of bytes
// i.. of the block, taking each match whole or one byte short. Shorter still seldom pays, and
// the greedy parse takes its matches whole.
void CheapestParse(Block& b) {
  b.cost[b.count] = 0;
  for (std::size_t i = b.count; i-- > 0;) {
    const std::size_t reach = std::min(i + b.length[i], b.count);
    std::uint32_t cost = b.cost[i + 1] + kLiteralBits;
    std::size_t take = 1;
    if (reach >= i + kLzssMinMatch) {
      std::size_t end = reach;
      if (reach > i + kLzssMinMatch && b.cost[reach - 1] < b.cost[reach]) end = reach - 1;
      if (b.cost[end] + kMatchBits <= cost) {
        cost = b.cost[end] + kMatchBits;
        take = end - i;
      }
    }
    b.cost[i] = cost;
    b.take[i] = static_cast<std::uint8_t>(take);
  }
}

void WriteBlock(const Block& b, const std::uint8_t* history, ItemWriter& w) {
  for (std::size_t i = 0; i < b.count; i += b.take[i]) {
    if (b.take[i] == 1) {
      w.Literal(history[b.start + i]);
    } else {
      w.Match(b.ringPosition[i], b.take[i]);
    }
  }
}

}  // namespace

std::vector<std::uint8_t> LzssEncode(std::span<const std::uint8_t> input) {
  LzssMatchFinder finder(input);
  const std::uint8_t* history = finder.History();
  const std::size_t end = finder.End();
  std::vector<std::uint8_t> out(input.size() + (input.size() + 7) / 8);
  ItemWriter writer{out};
  const auto blockSpace = std::make_unique_for_overwrite<Block>();
  Block& block = *blockSpace;
  block.start = LzssMatchFinder::Start();

  // The match found at p is at least the one at p - 1 less its first byte.
  LzssMatch previous;
  const auto record = [&](std::size_t p, LzssMatch match) {
    finder.Insert(p);
    if (match.length < kLzssMinMatch) match = {};
    block.length[p - block.start] = static_cast<std::uint8_t>(match.length);
    block.ringPosition[p - block.start] = static_cast<std::uint16_t>(match.source % kLzssRingSize);
    previous = match;
  };
  const auto continued = [&previous] {
    return previous.length > kLzssMinMatch ? LzssMatch{previous.length - 1, previous.source + 1}
                                           : LzssMatch{kLzssMinMatch - 1, 0};
  };
  const auto find = [&](std::size_t p, std::size_t depth) {
    const std::size_t limit = std::min(kLzssMaxMatch, end - p);
    LzssMatch match = continued();
    if (limit >= kLzssMinMatch && match.length < limit)
      match = finder.Longest(p, limit, match, depth);
    record(p, match);
  };
  for (std::size_t g = block.start; g < end;) {
    if (g - block.start >= kBlock) {
      block.count = g - block.start;
      CheapestParse(block);
      WriteBlock(block, history, writer);
      block.start = g;
    }
    find(g, LzssMatchFinder::kExhaustive);
    const LzssMatch greedy = previous;
    const std::size_t item = g;
    g += std::max<std::size_t>(1, greedy.length);
    if (greedy.length == 0) continue;
    // Inside the item its match goes on, down to three bytes; then the tail position is
    // searched, and the last position continues what that found.
    for (std::size_t k = 1; k + kTailPosition < greedy.length; ++k) {
      record(item + k, {greedy.length - k, greedy.source + k});
    }
    find(g - kTailPosition, kTailDepth);
    record(g - 1, continued());
  }
  block.count = end - block.start;
  CheapestParse(block);
  WriteBlock(block, history, writer);
  out.resize(writer.at);
  return out;
}

}  // namespace lector
