// The named escapes of book source text: one name per markup or structure byte.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lector {

struct EscapeName {
  std::uint8_t byte;
  std::string_view name;
};

constexpr auto kEscapeNames = std::to_array<EscapeName>({
    {1, "pixel"},
    {2, "msg"},
    {3, "emblem"},
    {4, "indent"},
    {6, "home"},
    {9, "para"},
    {10, "lf"},
    {11, "end"},
    {12, "column"},
    {13, "cr"},
    {14, "link"},
    {15, "bold"},
    {16, "italic"},
    {17, "plain"},
    {18, "yellow"},
    {19, "green"},
    {20, "cyan"},
    {21, "blue"},
    {22, "red"},
    {23, "magenta"},
    {24, "white"},
    {25, "grey"},
    {26, "eof"},
    {27, "style"},
    {28, "linestyle"},
    {29, "if"},
    {30, "dark"},
    {31, "shy"},
    {32, "sp"},
    {127, "ornament"},
    {0x8D, "box"},
    {0x91, "figure"},
    {0x92, "picturebox"},
    {0x93, "picture"},
    {0x96, "centre"},
    {0x97, "at"},
    {0x98, "centrescreen"},
    {0x9D, "ornament2"},
    {0x9E, "accent"},
    {0xB0, "rgb"},
    {0xB1, "palette"},
    {0xB3, "/at"},
    {0xC3, "tee"},
    {0xC6, "lines"},
    {0xC7, "heading"},
    {0xC8, "columns"},
    {0xC9, "hidden"},
    {0xCA, "up3"},
    {0xCB, "down3"},
    {0xCC, "hi"},
    {0xCD, "rule2"},
    {0xCE, "u"},
    {0xCF, "/hi"},
    {0xD0, "index"},
    {0xD1, "/index"},
    {0xD3, "frame"},
    {0xDA, "initial"},
    {0xDB, "filler"},
    {0xDD, "page"},
    {0xE0, "band"},
    {0xE1, "/band"},
    {0xE2, "bandline"},
    {0xE4, "bandfill"},
    {0xE8, "bandboth"},
    {0xEE, "yscale1"},
    {0xEF, "yscale"},
    {0xF0, "titlecard"},
    {0xF2, "up2"},
    {0xF3, "down2"},
    {0xF9, "stop"},
    {0xFE, "bar"},
    {0xFF, "endmark"},
});

}  // namespace lector
