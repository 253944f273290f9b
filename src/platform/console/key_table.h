// Scan codes of the PC keyboard: the named keys of the script language and the scan code of the
// key that types each letter, digit and common control character.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/console/console.h"
#include "platform/console/scan_codes.h"

namespace lector::console {

struct NamedKey {
  std::string_view name;
  Keystroke key;
};

// Names are matched ignoring case. Extended keys carry character 0.
constexpr std::array<NamedKey, 41> kNamedKeys{{
    {"Esc", {keys::kEsc, scan::kEsc}},
    {"Enter", {keys::kEnter, scan::kEnter}},
    {"Space", {' ', scan::kSpace}},
    {"Backspace", {keys::kBackspace, scan::kBackspace}},
    {"Tab", {keys::kTab, scan::kTab}},
    {"ShiftTab", {0, scan::kTab}},
    {"Up", {0, scan::kUp}},
    {"Down", {0, scan::kDown}},
    {"Left", {0, scan::kLeft}},
    {"Right", {0, scan::kRight}},
    {"Home", {0, scan::kHome}},
    {"End", {0, scan::kEnd}},
    {"PgUp", {0, scan::kPgUp}},
    {"PgDn", {0, scan::kPgDn}},
    {"Ins", {0, scan::kIns}},
    {"Del", {0, scan::kDel}},
    {"CtrlLeft", {0, scan::kCtrlLeft}},
    {"CtrlRight", {0, scan::kCtrlRight}},
    {"CtrlHome", {0, scan::kCtrlHome}},
    {"CtrlEnd", {0, scan::kCtrlEnd}},
    {"CtrlY", {keys::kCtrlY, 21}},
    {"F1", {0, scan::kF1}},
    {"F2", {0, scan::kF2}},
    {"F3", {0, scan::kF1 + 2}},
    {"F4", {0, scan::kF1 + 3}},
    {"F5", {0, scan::kF5}},
    {"F6", {0, scan::kF1 + 5}},
    {"F7", {0, scan::kF1 + 6}},
    {"F8", {0, scan::kF1 + 7}},
    {"F9", {0, scan::kF1 + 8}},
    {"F10", {0, scan::kF1 + 9}},
    {"ShiftF1", {0, scan::kShiftF1}},
    {"ShiftF2", {0, scan::kShiftF2}},
    {"ShiftF3", {0, scan::kShiftF1 + 2}},
    {"ShiftF4", {0, scan::kShiftF1 + 3}},
    {"ShiftF5", {0, scan::kShiftF5}},
    {"ShiftF6", {0, scan::kShiftF1 + 5}},
    {"ShiftF7", {0, scan::kShiftF1 + 6}},
    {"ShiftF8", {0, scan::kShiftF1 + 7}},
    {"ShiftF9", {0, scan::kShiftF1 + 8}},
    {"ShiftF10", {0, scan::kShiftF1 + 9}},
}};

// Scan codes of the letter keys a..z, in alphabetical order.
constexpr std::array<std::uint8_t, 26> kLetterScans{30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                    36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                    31, 20, 22, 47, 17, 45, 21, 44};

// Scan codes of the digit keys 0..9.
constexpr std::array<std::uint8_t, 10> kDigitScans{11, 2, 3, 4, 5, 6, 7, 8, 9, 10};

}  // namespace lector::console
