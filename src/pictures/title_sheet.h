// The geometry of the title's sprite sheet, picture 4: four planes, 640 pixels wide, three
// bands of 54 rows one under the other, holding 10, 10 and 8 frames of 64 pixels side by side;
// and the size of the buffer one frame is cut into.
#pragma once

#include <array>
#include <cstddef>

namespace lector {

constexpr int kSheetWidth = 640;
constexpr int kSheetRowBytes = 320;  // four strips of 80 bytes
constexpr int kSheetStripBytes = 80;
constexpr int kFrameWidth = 64;
constexpr int kFrameRows = 54;
constexpr std::array<int, 3> kFramesOfBand = {10, 10, 8};
constexpr std::size_t kFrameBufferSize = 2000;

}  // namespace lector
