// The screens of the contact sheets: every adapter the reader draws its pages on, and VGA in
// both of its modes.
#pragma once

#include <array>
#include <string_view>

namespace lector {

struct SheetScreen {
  std::string_view name;  // of the sheet and of the folder of its pages
  std::string_view adapter;
  bool highResolution = false;  // VGA's 640×480 mode, asked for with /V
};

inline constexpr std::array<SheetScreen, 5> kSheetScreens = {{
    {"vga", "vga", false},
    {"vga_v", "vga", true},
    {"ega", "ega", false},
    {"cga", "cga", false},
    {"hercules", "hercules", false},
}};

}  // namespace lector
