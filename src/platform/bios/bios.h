// BIOS facts of the stand-in PC: the video mode at start, the printer-port list at 0040:0008.
#pragma once

#include <cstdint>
#include <vector>

namespace lector::bios {

struct Bios {
  int videoModeAtStart = 3;  // 7 with --mono-text
  std::vector<std::uint16_t> printerPorts{0x378};  // LPT1.. base addresses, at most 3
};

}  // namespace lector::bios
