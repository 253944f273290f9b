// Where the leader lines of the labelled diagram end on its picture: one point for each of the
// 20 labels on the left and the 19 on the right, x in a layout 640 pixels wide and y in lines of
// a 350-line screen.
#pragma once

#include <array>
#include <cstdint>

namespace lector {

inline constexpr std::array<std::int16_t, 20> kDiagramLeftX{
    286, 278, 246, 266, 275, 280, 290, 318, 305, 308,
    307, 302, 313, 306, 303, 296, 301, 307, 313, 311,
};
inline constexpr std::array<std::int16_t, 20> kDiagramLeftY{
    97,  112, 112, 119, 122, 136, 144, 153, 154, 163,
    166, 171, 174, 177, 179, 183, 188, 191, 195, 216,
};
inline constexpr std::array<std::int16_t, 19> kDiagramRightX{
    306, 397, 419, 415, 413, 413, 410, 345, 323, 335, 325, 338, 317, 323, 326, 319, 324, 315, 308,
};
inline constexpr std::array<std::int16_t, 19> kDiagramRightY{
    123, 110, 112, 117, 120, 122, 131, 156, 163, 166, 171, 175, 172, 175, 178, 177, 182, 181, 291,
};

}  // namespace lector
