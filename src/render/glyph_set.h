// A bitmap glyph set of the text styles: its cell, the codes it holds and its packed bitmaps
// (one byte per row, or per column in set C), `GlyphPixel`, which reads one pixel of a glyph, and
// `GlyphRow`, which reads a row of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace lector {

struct GlyphSet {
  int width, height;        // the cell in pixels
  int firstCode, lastCode;  // the table holds the glyphs of firstCode..lastCode in order
  bool columnMajor;  // one byte per column, top row in bit 7; otherwise one byte per row, left
                     // column in bit 7
  std::span<const std::uint8_t> bytes;
};

enum class GlyphSetId { a, b, c, d, e, f, g };

const GlyphSet& GlyphSetOf(GlyphSetId id);

// Whether the glyph of code holds a set pixel at (column, row) of its cell; false for codes
// outside the set and positions outside the cell.
constexpr bool GlyphPixel(const GlyphSet& set, int code, int column, int row) {
  if (code < set.firstCode || code > set.lastCode) return false;
  if (column < 0 || column >= set.width || row < 0 || row >= set.height) return false;
  const int perGlyph = set.columnMajor ? set.width : set.height;
  const int base = (code - set.firstCode) * perGlyph;
  const std::uint8_t byte =
      set.bytes[static_cast<std::size_t>(base + (set.columnMajor ? column : row))];
  return (byte >> (7 - (set.columnMajor ? row : column)) & 1) != 0;
}

// The set pixels of row `row` of the glyph of code, bit c for column c; 0 for codes outside the
// set and rows outside the cell.
constexpr std::uint32_t GlyphRow(const GlyphSet& set, int code, int row) {
  if (code < set.firstCode || code > set.lastCode || row < 0 || row >= set.height) return 0;
  const int perGlyph = set.columnMajor ? set.width : set.height;
  const auto base = static_cast<std::size_t>((code - set.firstCode) * perGlyph);
  std::uint32_t bits = 0;
  if (!set.columnMajor) {
    // Column c is bit 7 − c of the row's byte: the byte reversed.
    std::uint32_t b = set.bytes[base + static_cast<std::size_t>(row)];
    b = (b & 0xF0u) >> 4 | (b & 0x0Fu) << 4;
    b = (b & 0xCCu) >> 2 | (b & 0x33u) << 2;
    b = (b & 0xAAu) >> 1 | (b & 0x55u) << 1;
    return b & ((1u << set.width) - 1);
  }
  for (int c = 0; c < set.width; ++c)
    bits |=
        static_cast<std::uint32_t>(set.bytes[base + static_cast<std::size_t>(c)] >> (7 - row) & 1)
        << c;
  return bits;
}

}  // namespace lector
