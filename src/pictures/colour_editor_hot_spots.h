// What a click on each hot spot of the colour editor does: the command it gives and the pause
// after it. Hot spots 1 and 2 are the row labels of the value panel; the others follow the
// drawing order of the editor's labels (Esc, C, I, the ten presets, S, L, Enter, r g b, R G B).
#pragma once

#include <array>
#include <cstdint>

namespace lector {

// Commands are key characters, plus the two that only the row labels give.
constexpr int kNoColourCommand = -1;
constexpr int kSelectTextSlot = 256;
constexpr int kSelectPageSlot = 257;

struct ColourHotSpot {
  std::int16_t command;
  std::int16_t pauseMs;  // the longer pause keeps a held button from toggling at once again
};

// Indexed by the hot spot number 1..24; entry 0 is no hot spot.
constexpr std::array<ColourHotSpot, 25> kColourHotSpots{{
    {kNoColourCommand, 100},
    {kSelectTextSlot, 100},
    {kSelectPageSlot, 100},
    {27, 100},
    {'C', 400},
    {'I', 400},
    {'0', 100},
    {'1', 100},
    {'2', 100},
    {'3', 100},
    {'4', 100},
    {'5', 100},
    {'6', 100},
    {'7', 100},
    {'8', 100},
    {'9', 100},
    {'S', 100},
    {'L', 100},
    {13, 400},
    {'r', 100},
    {'g', 100},
    {'b', 100},
    {'R', 100},
    {'G', 100},
    {'B', 100},
}};

}  // namespace lector
