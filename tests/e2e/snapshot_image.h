// Snapshots read back for the end-to-end tests: the pixels of a PNG and the box in which two
// snapshots differ.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace lector::e2e {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // three bytes a pixel, rows from the top
  std::array<std::uint8_t, 3> At(int x, int y) const;
  bool operator==(const Image&) const = default;
};

// An empty image when the file cannot be read.
Image ReadPng(const std::filesystem::path& file);

// The smallest rectangle holding every pixel in which two images differ.
struct Box {
  int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
  bool Empty() const { return x2 < 0; }
};

// Compares the area (x1, y1)–(x2, y2), cut to both images; x2 or y2 below 0 reach the images'
// right or bottom edge.
Box Difference(const Image& a, const Image& b, int x1 = 0, int y1 = 0, int x2 = -1, int y2 = -1);

}  // namespace lector::e2e
