// Emulated costs of the stand-in PC's services, in nanoseconds of machine time, at the period
// speed (a fast 486). Busy loops and reveals in the reader are paced by these.
#pragma once

#include <cstdint>

namespace lector::cost {

constexpr std::int64_t clockRead = 20'000;    // one read of the DOS or BIOS clock
constexpr std::int64_t idlePass = 20'000;     // one pass through the idle point
constexpr std::int64_t loopPass = 100;        // one pass of an empty busy loop
constexpr std::int64_t keyCheck = 2'000;      // KeyPressed, a BIOS peek, a mouse read
constexpr std::int64_t pixel = 1'000;         // a pixel plotted singly (PutPixel, GetPixel)
constexpr std::int64_t linePixel = 100;       // a pixel of a line, a circle or a stroke
constexpr std::int64_t fillPixel = 20;        // a pixel of a filled area (Bar, FillPoly)
constexpr std::int64_t imagePixel = 40;       // a pixel moved by GetImage or PutImage
constexpr std::int64_t glyphPixel = 50;       // a pixel of a bitmap-font glyph cell
constexpr std::int64_t paletteWrite = 5'000;  // one palette or DAC register written
constexpr std::int64_t modeSet = 20'000'000;  // a graphics or text mode switch
constexpr std::int64_t textCell = 2'000;      // a character written to the text screen
constexpr std::int64_t fileOpen = 1'000'000;  // opening or creating a file
constexpr std::int64_t fileByte = 200;        // a byte read from or written to a file

}  // namespace lector::cost
