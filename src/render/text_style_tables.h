// The constant tables of the text styles 0..15: advance, cell height and the baseline offsets
// for both vertical justifications on both screen classes.
#pragma once

#include <array>
#include <cstdint>

namespace lector {

constexpr int kStyleCount = 16;

// Advance in pixels per character; kWidthOfA: the width of "a" in the current style.
constexpr int kWidthOfA = -1;
// Cell height; kHeightOfT: TextHeight of "T" in the font in force.
constexpr int kHeightOfT = -1;

struct TextStyleRow {
  int advance;
  int height;
  // Baseline offsets: maxY > 200 with CenterText, maxY > 200 otherwise, maxY <= 200 with
  // CenterText, maxY <= 200 otherwise.
  std::array<int, 4> baseline;
};

// Styles 14 and 15 draw nothing; their height is taken as 8 and their baseline as 0.
constexpr std::array<TextStyleRow, kStyleCount> kTextStyleTable{{
    {8, 8, {-1, 9, -1, 2}},            // 0: set A
    {kWidthOfA, 8, {0, -2, 0, -1}},    // 1: triplex, user size
    {8, kHeightOfT, {0, 1, 0, -1}},    // 2: small, user size
    {8, 8, {-1, 9, -1, 2}},            // 3: set B
    {kWidthOfA, 8, {-1, 6, -1, 2}},    // 4: small, size 4
    {6, 8, {-1, 9, -1, 2}},            // 5: set C, narrow advance
    {8, 8, {-1, 9, -1, 2}},            // 6: set C
    {8, 14, {-3, 5, -3, -2}},          // 7: set D
    {16, 14, {-4, 5, -4, 2}},          // 8: set D (A), doubled
    {kWidthOfA, 14, {-4, 4, -4, -3}},  // 9: alias of 7
    {8, 10, {-2, 8, -2, 1}},           // 10: set E
    {8, 13, {-3, 5, -3, -2}},          // 11: set F
    {8, 18, {-6, 1, -6, -6}},          // 12: set G
    {6, 6, {0, 0, 0, 0}},              // 13: set C squeezed
    {kWidthOfA, 8, {0, 0, 0, 0}},      // 14: nothing drawn
    {kWidthOfA, 8, {0, 0, 0, 0}},      // 15: nothing drawn
}};

// The pixel rows at which style 13 plots the eight rows of a set C glyph.
constexpr std::array<int, 8> kSqueezedRows{0, 0, 1, 2, 2, 3, 4, 5};

}  // namespace lector
