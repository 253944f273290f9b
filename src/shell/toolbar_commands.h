// The commands of the toolbar's boxes, box 0 (the switch) first, in both states.
#pragma once

#include <array>
#include <cstdint>

#include "platform/console/scan_codes.h"

namespace lector {

// The command codes beyond the keys' characters, which only the toolbar gives.
constexpr std::uint8_t kSearchCommand = 249;
constexpr std::uint8_t kSearchAgainCommand = 250;
constexpr std::uint8_t kPrintCommand = 251;
constexpr std::uint8_t kFirstPageCommand = 252;
constexpr std::uint8_t kLastPageCommand = 253;
constexpr std::uint8_t kNextPageCommand = 254;
constexpr std::uint8_t kNoCommand = 255;
constexpr std::uint8_t kBackCommand = keys::kBackspace;

// Collapsed: + (expand), Esc, A, T, F, Z, print, D, S, V, P, I, Space, and box 13, whose command
// depends on the button (kBackCommand left, kNextPageCommand right).
constexpr std::array<std::uint8_t, 14> kCollapsedToolbarCommands{
    '+', keys::kEsc, 'A', 'T', 'F', 'Z', kPrintCommand, 'D', 'S', 'V', 'P', 'I', ' ', kBackCommand};
// Expanded: − (collapse), B, U, first page, last page, search, search again, C, and a box that
// gives nothing.
constexpr std::array<std::uint8_t, 9> kExpandedToolbarCommands{
    '-', 'B',       'U', kFirstPageCommand, kLastPageCommand, kSearchCommand, kSearchAgainCommand,
    'C', kNoCommand};

constexpr int kBackBox = 13;

}  // namespace lector
