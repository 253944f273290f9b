// The kept pixels of stroked glyphs: the plans of each key, and the walk of a glyph's strokes.
#include "platform/graph/stroke_plans.h"

#include <algorithm>
#include <cstdlib>

#include "platform/graph/raster.h"

namespace lector::graph {
namespace {

// Sets of this many keys, and plans of this many pixels, are kept at most; a page uses a handful
// of keys and a few tens of thousands of pixels.
constexpr std::size_t kMaxSets = 16;
constexpr std::size_t kMaxKeptPixels = std::size_t{1} << 20;

// Glyphs reaching further than this from their origin, or setting more pixels, are not kept.
constexpr std::int64_t kMaxReach = 4096;
constexpr std::size_t kMaxPixels = 1 << 15;

StrokePlan MakeStrokePlan(std::span<const StrokeLine> lines) {
  std::size_t count = 0;
  for (const StrokeLine& l : lines) {
    for (const std::int64_t v : {l.x1, l.y1, l.x2, l.y2})
      if (v < -kMaxReach || v > kMaxReach) return {};
    count += static_cast<std::size_t>(std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1)) + 1);
  }
  if (count > kMaxPixels) return {};
  StrokePlan plan;
  plan.kept = true;
  plan.pixels.reserve(count);
  InkBox& b = plan.bounds;
  for (const StrokeLine& l : lines)
    WalkLine(static_cast<int>(l.x1), static_cast<int>(l.y1), static_cast<int>(l.x2),
             static_cast<int>(l.y2), [&](int x, int y, int) {
               plan.pixels.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
               b = {std::min(b.x1, x), std::min(b.y1, y), std::max(b.x2, x), std::max(b.y2, y)};
             });
  plan.distinct = plan.pixels;
  const auto rowFirst = [](PixelOffset p, PixelOffset q) {
    return p.dy != q.dy ? p.dy < q.dy : p.dx < q.dx;
  };
  std::sort(plan.distinct.begin(), plan.distinct.end(), rowFirst);
  plan.distinct.erase(
      std::unique(plan.distinct.begin(), plan.distinct.end(),
                  [](PixelOffset p, PixelOffset q) { return p.dx == q.dx && p.dy == q.dy; }),
      plan.distinct.end());
  return plan;
}

}  // namespace

StrokePlanSet& StrokePlanSetOf(StrokePlans& plans, const StrokePlanKey& key) {
  auto set = std::find_if(plans.sets.begin(), plans.sets.end(),
                          [&](const StrokePlanSet& s) { return s.key == key; });
  if (set != plans.sets.end() && plans.keptPixels <= kMaxKeptPixels) return *set;
  if (plans.sets.size() == kMaxSets || plans.keptPixels > kMaxKeptPixels) plans = {};
  plans.sets.push_back({key, {}});
  return plans.sets.back();
}

const StrokePlan& KeepStrokePlan(StrokePlans& plans, StrokePlanSet& set, std::uint8_t code,
                                 std::span<const StrokeLine> lines) {
  std::optional<StrokePlan>& slot = set.glyphs[code];
  slot = MakeStrokePlan(lines);
  plans.keptPixels += slot->pixels.size() + slot->distinct.size();
  return *slot;
}

}  // namespace lector::graph
