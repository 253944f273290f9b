// Scan codes of the PC keyboard: the named keys of the script language and the scan code of the
// key that types each letter, digit and common control character.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/console/console.h"

namespace lector::console {

struct NamedKey {
  std::string_view name;
  Keystroke key;
};

// Names are matched ignoring case. Extended keys carry character 0.
constexpr std::array<NamedKey, 41> kNamedKeys{{
    {"Esc", {27, 1}},       {"Enter", {13, 28}},     {"Space", {32, 57}},    {"Backspace", {8, 14}},
    {"Tab", {9, 15}},       {"ShiftTab", {0, 15}},   {"Up", {0, 72}},        {"Down", {0, 80}},
    {"Left", {0, 75}},      {"Right", {0, 77}},      {"Home", {0, 71}},      {"End", {0, 79}},
    {"PgUp", {0, 73}},      {"PgDn", {0, 81}},       {"Ins", {0, 82}},       {"Del", {0, 83}},
    {"CtrlLeft", {0, 115}}, {"CtrlRight", {0, 116}}, {"CtrlHome", {0, 119}}, {"CtrlEnd", {0, 117}},
    {"CtrlY", {25, 21}},    {"F1", {0, 59}},         {"F2", {0, 60}},        {"F3", {0, 61}},
    {"F4", {0, 62}},        {"F5", {0, 63}},         {"F6", {0, 64}},        {"F7", {0, 65}},
    {"F8", {0, 66}},        {"F9", {0, 67}},         {"F10", {0, 68}},       {"ShiftF1", {0, 84}},
    {"ShiftF2", {0, 85}},   {"ShiftF3", {0, 86}},    {"ShiftF4", {0, 87}},   {"ShiftF5", {0, 88}},
    {"ShiftF6", {0, 89}},   {"ShiftF7", {0, 90}},    {"ShiftF8", {0, 91}},   {"ShiftF9", {0, 92}},
    {"ShiftF10", {0, 93}},
}};

// Scan codes of the letter keys a..z, in alphabetical order.
constexpr std::array<std::uint8_t, 26> kLetterScans{30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                    36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                    31, 20, 22, 47, 17, 45, 21, 44};

// Scan codes of the digit keys 0..9.
constexpr std::array<std::uint8_t, 10> kDigitScans{11, 2, 3, 4, 5, 6, 7, 8, 9, 10};

}  // namespace lector::console
