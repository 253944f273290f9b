// The LZSS encoder: a binary search tree over the ring positions finds the longest match of the
// look-ahead; each position is deleted from its tree when the ring overwrites it.
#include "authoring/lzss_encode.h"

#include <array>
#include <cstddef>
#include <memory>

namespace lector {
namespace {

constexpr int kRingSize = 4096;
constexpr int kLookAhead = 18;
constexpr int kThreshold = 2;
constexpr int kNil = kRingSize;  // "no node"; also the index of the trees' unused slots

struct MatchTrees {
  // The ring, with its first kLookAhead - 1 bytes repeated behind its end so that a look-ahead
  // compare never wraps around.
  std::array<std::uint8_t, kRingSize + kLookAhead - 1> ring{};
  // Left and right children and parents; right children kRingSize + 1 + b are the roots of the
  // trees of the strings beginning with byte b.
  std::array<int, kRingSize + 1> left{};
  std::array<int, kRingSize + 257> right{};
  std::array<int, kRingSize + 1> parent{};
  int matchPosition = 0;
  int matchLength = 0;
};

std::size_t At(int i) {
  return static_cast<std::size_t>(i);
}

void InitTrees(MatchTrees& t) {
  for (int i = kRingSize + 1; i <= kRingSize + 256; ++i) t.right[At(i)] = kNil;
  for (int i = 0; i < kRingSize; ++i) t.parent[At(i)] = kNil;
}

// Inserts the string at ring position r into its tree and records the longest match met on the
// way; a string equal over the whole look-ahead replaces the old node, which leaves the tree.
void InsertNode(MatchTrees& t, int r) {
  int cmp = 1;
  int p = kRingSize + 1 + t.ring[At(r)];
  t.right[At(r)] = t.left[At(r)] = kNil;
  t.matchLength = 0;
  for (;;) {
    if (cmp >= 0) {
      if (t.right[At(p)] != kNil) {
        p = t.right[At(p)];
      } else {
        t.right[At(p)] = r;
        t.parent[At(r)] = p;
        return;
      }
    } else {
      if (t.left[At(p)] != kNil) {
        p = t.left[At(p)];
      } else {
        t.left[At(p)] = r;
        t.parent[At(r)] = p;
        return;
      }
    }
    int i = 1;
    for (; i < kLookAhead; ++i) {
      cmp = t.ring[At(r + i)] - t.ring[At(p + i)];
      if (cmp != 0) break;
    }
    if (i > t.matchLength) {
      t.matchPosition = p;
      t.matchLength = i;
      if (i >= kLookAhead) break;
    }
  }
  t.parent[At(r)] = t.parent[At(p)];
  t.left[At(r)] = t.left[At(p)];
  t.right[At(r)] = t.right[At(p)];
  t.parent[At(t.left[At(p)])] = r;
  t.parent[At(t.right[At(p)])] = r;
  if (t.right[At(t.parent[At(p)])] == p) {
    t.right[At(t.parent[At(p)])] = r;
  } else {
    t.left[At(t.parent[At(p)])] = r;
  }
  t.parent[At(p)] = kNil;
}

void DeleteNode(MatchTrees& t, int p) {
  if (t.parent[At(p)] == kNil) return;
  int q;
  if (t.right[At(p)] == kNil) {
    q = t.left[At(p)];
  } else if (t.left[At(p)] == kNil) {
    q = t.right[At(p)];
  } else {
    q = t.left[At(p)];
    if (t.right[At(q)] != kNil) {
      do q = t.right[At(q)];
      while (t.right[At(q)] != kNil);
      t.right[At(t.parent[At(q)])] = t.left[At(q)];
      t.parent[At(t.left[At(q)])] = t.parent[At(q)];
      t.left[At(q)] = t.left[At(p)];
      t.parent[At(t.left[At(p)])] = q;
    }
    t.right[At(q)] = t.right[At(p)];
    t.parent[At(t.right[At(p)])] = q;
  }
  t.parent[At(q)] = t.parent[At(p)];
  if (t.right[At(t.parent[At(p)])] == p) {
    t.right[At(t.parent[At(p)])] = q;
  } else {
    t.left[At(t.parent[At(p)])] = q;
  }
  t.parent[At(p)] = kNil;
}

// Collects up to eight items behind their flag byte.
struct ItemGroup {
  std::array<std::uint8_t, 17> bytes{};
  std::size_t used = 1;
  std::uint8_t mask = 1;

  void Flush(std::vector<std::uint8_t>& out) {
    out.insert(out.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(used));
    bytes[0] = 0;
    used = 1;
    mask = 1;
  }
};

}  // namespace

std::vector<std::uint8_t> LzssEncode(std::span<const std::uint8_t> input) {
  std::vector<std::uint8_t> out;
  if (input.empty()) return out;
  const auto trees = std::make_unique<MatchTrees>();
  MatchTrees& t = *trees;
  InitTrees(t);
  int s = 0;
  int r = kRingSize - kLookAhead;
  for (int i = s; i < r; ++i) t.ring[At(i)] = ' ';
  std::size_t next = 0;
  int len = 0;
  for (; len < kLookAhead && next < input.size(); ++len) t.ring[At(r + len)] = input[next++];
  for (int i = 1; i <= kLookAhead; ++i) InsertNode(t, r - i);
  InsertNode(t, r);
  ItemGroup group;
  do {
    if (t.matchLength > len) t.matchLength = len;
    if (t.matchLength <= kThreshold) {
      t.matchLength = 1;
      group.bytes[0] |= group.mask;
      group.bytes[group.used++] = t.ring[At(r)];
    } else {
      group.bytes[group.used++] = static_cast<std::uint8_t>(t.matchPosition & 0xFF);
      group.bytes[group.used++] = static_cast<std::uint8_t>(((t.matchPosition >> 4) & 0xF0) |
                                                            (t.matchLength - (kThreshold + 1)));
    }
    group.mask = static_cast<std::uint8_t>(group.mask << 1);
    if (group.mask == 0) group.Flush(out);
    const int lastMatchLength = t.matchLength;
    int i = 0;
    for (; i < lastMatchLength && next < input.size(); ++i) {
      DeleteNode(t, s);
      const std::uint8_t c = input[next++];
      t.ring[At(s)] = c;
      if (s < kLookAhead - 1) t.ring[At(s + kRingSize)] = c;
      s = (s + 1) & (kRingSize - 1);
      r = (r + 1) & (kRingSize - 1);
      InsertNode(t, r);
    }
    for (; i < lastMatchLength; ++i) {
      DeleteNode(t, s);
      s = (s + 1) & (kRingSize - 1);
      r = (r + 1) & (kRingSize - 1);
      if (--len != 0) InsertNode(t, r);
    }
  } while (len > 0);
  if (group.used > 1) group.Flush(out);
  return out;
}

}  // namespace lector
