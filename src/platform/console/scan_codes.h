// The PC keyboard's scan codes of the keys the programs name, and the characters of the control
// keys. An extended key reads as character 0 followed by its scan code.
#pragma once

#include <cstdint>

namespace lector::scan {

constexpr std::uint8_t kEsc = 1;
constexpr std::uint8_t kBackspace = 14;
constexpr std::uint8_t kTab = 15;  // also Shift-Tab, which gives character 0
constexpr std::uint8_t kEnter = 28;
constexpr std::uint8_t kSpace = 57;
constexpr std::uint8_t kF1 = 59;  // F1..F10 are 59..68
constexpr std::uint8_t kF2 = 60;
constexpr std::uint8_t kF5 = 63;
constexpr std::uint8_t kHome = 71;
constexpr std::uint8_t kUp = 72;
constexpr std::uint8_t kPgUp = 73;
constexpr std::uint8_t kLeft = 75;
constexpr std::uint8_t kRight = 77;
constexpr std::uint8_t kEnd = 79;
constexpr std::uint8_t kDown = 80;
constexpr std::uint8_t kPgDn = 81;
constexpr std::uint8_t kIns = 82;
constexpr std::uint8_t kDel = 83;
constexpr std::uint8_t kShiftF1 = 84;  // Shift-F1..Shift-F10 are 84..93
constexpr std::uint8_t kShiftF2 = 85;
constexpr std::uint8_t kShiftF5 = 88;
constexpr std::uint8_t kCtrlLeft = 115;
constexpr std::uint8_t kCtrlRight = 116;
constexpr std::uint8_t kCtrlEnd = 117;
constexpr std::uint8_t kCtrlHome = 119;

}  // namespace lector::scan

namespace lector::keys {

// The characters of the control keys.
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kCtrlY = 25;
constexpr std::uint8_t kEsc = 27;

}  // namespace lector::keys
