// HitEntry: which entry of the link table lies under the pointer. The entries are recorded in
// reading order: rows for a list, and for a grid the first column before the second.
#include "render/hit_entry.h"

#include <algorithm>

#include "reader/reader.h"

namespace lector {

bool HitEntry(Reader& reader, bool grid, int x, int y) {
  RenderState& r = reader.render;
  const LinkTable& t = r.links;
  const int count = std::min<int>(r.entryCount, kLinkTableSize);
  const int lineHeight = reader.screen.lineHeight;
  const auto at = [](int e) { return static_cast<std::size_t>(e); };
  int e = 1;
  // Past the rows above the pointer; a pointer below every entry ends after the last one.
  const auto skipRowsAbove = [&] {
    while (e <= count && t.top[at(e)] < y - lineHeight) ++e;
  };
  // Past the entries that end left of the pointer, stopping at the last one.
  const auto skipLeftOf = [&] {
    while (e < count && x > t.right[at(e)]) ++e;
  };
  if (grid) {
    skipLeftOf();
    skipRowsAbove();
  } else {
    skipRowsAbove();
    skipLeftOf();
  }
  r.links.next = static_cast<std::int16_t>(e);
  if (e > count) return false;
  const int top = t.top[at(e)];
  return t.left[at(e)] - 20 < x && x < t.right[at(e)] + 20 && top <= y && y <= top + lineHeight;
}

}  // namespace lector
