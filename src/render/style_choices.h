// The text styles that the style-choice links of a page offer, in entry order: a link whose
// target is lastPage + k chooses entry k. Screens of 200 lines or fewer have no room for the
// tall styles and take the second table.
#pragma once

#include <array>
#include <cstdint>

namespace lector {

constexpr std::array<std::int16_t, 8> kStyleChoices = {2, 12, 7, 11, 10, 0, 3, 6};
constexpr std::array<std::int16_t, 8> kSmallScreenStyleChoices = {2, 0, 0, 0, 10, 0, 3, 6};

}  // namespace lector
