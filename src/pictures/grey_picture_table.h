// The four grey pictures of page figure n: the picture shown in grey on VGA (its 1-bit twin,
// the next picture, elsewhere) and its top-left corner, x from the screen's centre and y below
// the title strip in lines of a 350-line screen.
#pragma once

#include <array>

namespace lector {

struct GreyPicturePlace {
  int picture;
  int fromCentreX;
  int belowStrip;
};

constexpr std::array<GreyPicturePlace, 4> kGreyPicturePlaces = {{
    {15, -178, 30},
    {22, -160, 38},
    {20, -95, 32},
    {22, -200, 32},
}};

}  // namespace lector
