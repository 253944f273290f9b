// The stroked fonts of the graphics library (font 1, a triplex roman; font 2, a small simplex),
// generated at build time from the Hershey fonts and extended to code page 437.
//
// A glyph is a list of pen strokes. Points are in half Hershey units: x from the glyph's left
// edge to the right, y from the baseline downwards (capitals reach y = −capHeight). A point
// whose x is kPenUp ends the stroke before it. The pen moves right by `advance` after the glyph.
// At character size 1 a capital is `designHeight` pixels high, so a table unit is
// designHeight / capHeight of a pixel before the character size scales it. Small letters
// reach y = −xHeight, the tallest signs y = −ascent and descenders y = +descent.
#pragma once

#include <cstdint>
#include <span>

namespace lector::graph {

struct StrokePoint {
  std::int8_t x, y;
};

constexpr std::int8_t kPenUp = -128;

struct StrokeGlyph {
  std::uint16_t first;  // index of the glyph's first point
  std::uint16_t count;  // points, pen-up marks included
  std::uint8_t advance;
};

struct StrokeFont {
  std::span<const StrokePoint> points;
  std::span<const StrokeGlyph, 256> glyphs;  // by code page 437 byte
  int ascent;                                // in table units
  int capHeight;                             // in table units
  int xHeight;                               // in table units
  int descent;                               // in table units
  int designHeight;                          // in pixels at character size 1
};

const StrokeFont& TriplexStrokeFont();
const StrokeFont& SmallStrokeFont();

}  // namespace lector::graph
