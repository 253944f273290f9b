// The numbered messages: the message area (the decoded start of chapter 0, made once at start-up)
// with its offset table, the chapter messages of the loaded chapter, and the index range.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lector {

constexpr std::size_t kMessageAreaSize = 5120;
constexpr std::size_t kMessageOffsetEntries = 1023;
constexpr std::size_t kMessageLength = 255;
// The page the reader stands at while it loads the message area (chapter 0) and until its main
// loop shows the first page.
constexpr std::int16_t kMessagePage = -500;

struct MessageArea {
  // Positions 1..5120 of the area are area[0..5119].
  std::array<std::uint8_t, kMessageAreaSize> area{};
  // Entries 1..1023: message n ≤ messageCount starts at position entry n of the area; entry
  // messageCount + 1 + k is the chapter-buffer offset of the loaded chapter's message k.
  std::array<std::uint16_t, kMessageOffsetEntries + 1> messageOffsetTable{};
  std::uint16_t messageCount = 0;
  // The messages of the book's index: those between a line beginning with byte 208 and a line
  // beginning with byte 209.
  std::int16_t indexRangeFirst = 0;
  std::int16_t indexRangeLast = 0;
};

}  // namespace lector
