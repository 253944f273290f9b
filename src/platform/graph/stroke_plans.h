// Glyphs of the stroked fonts kept as the pixels their strokes set. At one font, scale and
// direction a glyph's strokes always set the same pixels around the glyph's origin, so they are
// walked once, the first time the glyph is drawn so, and then drawn from the list: in the same
// order, each pixel as often as its strokes reach it, which keeps every write mode exact, or
// each pixel once where the write mode gives the same screen either way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/graph/ink_log.h"

namespace lector::graph {

// A pixel's place relative to a point.
struct PixelOffset {
  std::int16_t dx, dy;
};

// One stroke of a glyph from its origin: a line between two offsets, both ends included; a dot
// when they are the same.
struct StrokeLine {
  std::int64_t x1, y1, x2, y2;
};

struct StrokePlan {
  bool kept = false;                // false for glyphs too large to keep; they are walked each time
  std::vector<PixelOffset> pixels;  // every pixel the strokes set, in drawing order
  // The same pixels once each, row by row: enough for every write mode but XORPut, where a
  // pixel set twice is set back.
  std::vector<PixelOffset> distinct;
  InkBox bounds;  // the smallest box holding them
};

// What decides where a glyph's strokes fall: the font, the scales along and across the text,
// the height of the text box and the direction.
struct StrokePlanKey {
  int font;
  std::int64_t xNum, xDen, yNum, yDen;
  int across;
  bool vertical;
  bool operator==(const StrokePlanKey&) const = default;
};

struct StrokePlanSet {
  StrokePlanKey key;
  std::array<std::optional<StrokePlan>, 256> glyphs;  // by code; empty until the glyph is drawn
};

struct StrokePlans {
  std::vector<StrokePlanSet> sets;
  std::size_t keptPixels = 0;  // in the plans of all sets
};

// The set of plans of key, empty when new. Every set is forgotten first when a new key would
// make too many, or when too many pixels are kept.
StrokePlanSet& StrokePlanSetOf(StrokePlans& plans, const StrokePlanKey& key);

// Makes the plan of glyph `code` of the set from the pixels the lines set, walked as Segment walks
// them, and keeps it.
const StrokePlan& KeepStrokePlan(StrokePlans& plans, StrokePlanSet& set, std::uint8_t code,
                                 std::span<const StrokeLine> lines);

}  // namespace lector::graph
