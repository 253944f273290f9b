// The emblems of code 3 drawn from rows: each entry is one horizontal run of an emblem, in
// drawing order (later runs cover earlier ones), relative to the emblem's top-left corner. The
// emblems are 21 pixels wide (x 0..20), centred on x 10 like the globe.
#pragma once

#include <array>
#include <cstdint>

namespace lector {

struct EmblemRun {
  std::uint8_t selector;
  std::int8_t row, from, to;
  std::uint8_t colour;
};

constexpr int kEmblemRight = 20;
constexpr std::size_t kEmblemRunCount = 108;

// Runs of full rows r0..r1 in one colour, as the table below is written.
constexpr std::array<EmblemRun, kEmblemRunCount> kEmblemRuns = [] {
  std::array<EmblemRun, kEmblemRunCount> runs{};
  std::size_t n = 0;
  const auto rows = [&](std::uint8_t s, int r0, int r1, int from, int to, int colour) {
    for (int r = r0; r <= r1; ++r)
      runs[n++] = {s, static_cast<std::int8_t>(r), static_cast<std::int8_t>(from),
                   static_cast<std::int8_t>(to), static_cast<std::uint8_t>(colour)};
  };
  // "1": light blue, white, light blue.
  rows('1', 0, 2, 0, kEmblemRight, 11);
  rows('1', 3, 5, 0, kEmblemRight, 15);
  rows('1', 6, 8, 0, kEmblemRight, 11);
  // "2": red and white stripes with a blue canton holding white stars.
  for (int r = 0; r <= 8; ++r) rows('2', r, r, 0, kEmblemRight, r % 2 == 0 ? 4 : 15);
  rows('2', 0, 4, 0, 7, 1);
  for (int r : {1, 3})
    for (int x : {1, 3, 5}) rows('2', r, r, x, x, 15);
  // "3": blue and white stripes with a red wedge from the left, a white mark in it.
  for (int r = 0; r <= 9; ++r)
    rows('3', r, r, 0, kEmblemRight, r == 2 || r == 3 || r == 6 || r == 7 ? 15 : 9);
  for (int i = 0; i <= 9; ++i) rows('3', i, i, 0, i <= 4 ? 2 * i : 18 - 2 * i, 4);
  rows('3', 4, 5, 3, 5, 15);
  // "4": green, white and red thirds with a red diamond in the middle.
  rows('4', 0, 8, 0, 6, 2);
  rows('4', 0, 8, 7, 14, 15);
  rows('4', 0, 8, 14, kEmblemRight, 4);
  rows('4', 3, 3, 9, 11, 4);
  rows('4', 4, 4, 8, 12, 4);
  rows('4', 5, 5, 9, 11, 4);
  // 165: red, yellow, red.
  rows(165, 0, 2, 0, kEmblemRight, 4);
  rows(165, 3, 5, 0, kEmblemRight, 14);
  rows(165, 6, 8, 0, kEmblemRight, 4);
  // "B": white, green, red.
  rows('B', 0, 2, 0, kEmblemRight, 15);
  rows('B', 3, 5, 0, kEmblemRight, 2);
  rows('B', 6, 8, 0, kEmblemRight, 4);
  // "A": colour 5 (made olive first), red, yellow.
  rows('A', 0, 2, 0, kEmblemRight, 5);
  rows('A', 3, 5, 0, kEmblemRight, 4);
  rows('A', 6, 8, 0, kEmblemRight, 14);
  if (n != runs.size()) throw "the emblem table's size is its count of runs";
  return runs;
}();

// The land of the globe in colour 10: runs from x + from to x + to on row y + row, x being the
// globe's centre and y the line's baseline.
struct GlobeRun {
  std::int8_t from, row, to;
};
constexpr std::array<GlobeRun, 11> kGlobeLand{{
    {-2, 1, 3},
    {-1, 2, 2},
    {-1, 3, 0},
    {-1, 4, -1},
    {-1, 5, 0},
    {-2, 6, 1},
    {-1, 7, 2},
    {0, 8, 1},
    {0, 9, 0},
    {7, 4, 7},
    {7, 5, 7},
}};

}  // namespace lector
