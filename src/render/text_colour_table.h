// The text colours of the codes 18 to 25 on colour screens: the bright set, and the dark set
// that follows code 30.
#pragma once

#include <array>

namespace lector {

constexpr std::array<int, 8> kBrightTextColours{14, 10, 11, 9, 12, 13, 15, 7};
constexpr std::array<int, 8> kDarkTextColours{6, 2, 3, 1, 4, 5, 0, 8};

}  // namespace lector
