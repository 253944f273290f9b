// The byte values of the chapter text that both renderers and the decorations name: the special
// characters and the markup codes that open or close a stretch of a line.
#pragma once

#include <cstdint>

namespace lector::markup {

constexpr std::uint8_t kFiller = 219;     // one empty character cell, not stretched
constexpr std::uint8_t kSoftHyphen = 31;  // no room; a break point of the enlarged view
constexpr std::uint8_t kFullStop = 249;   // drawn as "."; its line is not widened
constexpr std::uint8_t kEndMark = 255;    // one empty cell; its line is not widened
constexpr std::uint8_t kExtraPixel = 1;   // a space that justification gave one more pixel
constexpr std::uint8_t kLinkStart = 14;
constexpr std::uint8_t kLinkEnd = 17;
constexpr std::uint8_t kHighlightOn = 0xCC;
constexpr std::uint8_t kHighlightOff = 0xCF;
constexpr std::uint8_t kHeadingBox = 0xC7;
constexpr std::uint8_t kBandEnd = 0xE1;
constexpr std::uint8_t kPageEndLine = 0xDD;
constexpr std::uint8_t kLinesHeader = 0xC6;      // page header: the page's line count follows
constexpr std::uint8_t kTitleCardHeader = 0xF0;  // page header: two 36-character columns

}  // namespace lector::markup
