// The commands of the toolbar's boxes, box 0 (the switch) first, in both states.
#pragma once

#include <array>
#include <cstdint>

namespace lector {

// Collapsed: + (expand), Esc, A, T, F, Z, print, D, S, V, P, I, Space, and box 13, whose command
// depends on the button (kBackCommand left, kNextPageCommand right).
constexpr std::array<std::uint8_t, 14> kCollapsedToolbarCommands{'+', 27,  'A', 'T', 'F', 'Z', 251,
                                                                 'D', 'S', 'V', 'P', 'I', ' ', 8};
// Expanded: − (collapse), B, U, first page, last page, search, search again, C, and a box that
// gives nothing (255).
constexpr std::array<std::uint8_t, 9> kExpandedToolbarCommands{'-', 'B', 'U', 252, 253,
                                                               249, 250, 'C', 255};

constexpr int kBackBox = 13;
constexpr std::uint8_t kBackCommand = 8;  // Backspace
constexpr std::uint8_t kNextPageCommand = 254;

}  // namespace lector
