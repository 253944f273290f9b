// The page figures that place one picture of the book's picture file: their letter, the
// placement, the picture and its effect, and what two-colour screens show instead.
#pragma once

#include <array>
#include <cstdint>

#include "pictures/figure_recipes.h"

namespace lector {

struct PlacedFigure {
  std::uint8_t letter;
  Placement placement;
  int picture, effect;
  int twoColourPicture, twoColourEffect;
};

constexpr std::array<PlacedFigure, 6> kPlacedFigures = {{
    {'1', Placement::framedCentre, 10, 110, 11, 2},
    {'2', Placement::stacked, 6, 110, 6, 110},
    {'3', Placement::invertedOnWhite, 12, 4, 12, 4},
    {'4', Placement::invertedOnWhite, 11, 8, 11, 8},
    {'5', Placement::plainOnPaper, 14, 7, 14, 7},
    {'7', Placement::invertedCentre, 24, 0, 24, 0},
}};

}  // namespace lector
