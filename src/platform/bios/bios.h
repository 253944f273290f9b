// BIOS services of the stand-in PC: the video mode (INT 10h function 0Fh), the border colour
// (INT 10h function 10h, subfunction 01h), the keyboard peek (INT 16h function 01h), the
// real-time clock (INT 1Ah function 02h) and the printer-port list at 0040:0008.
//
// Model: the video mode is the console's text mode; the real-time clock is the host clock and
// never sees the DOS clock's SetTime offset; the border colour is only stored, for the hosts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/console/console.h"

namespace lector {
struct Machine;
}

namespace lector::bios {

struct Bios {
  int videoModeAtStart = 3;                        // 7 with --mono-text
  std::vector<std::uint16_t> printerPorts{0x378};  // LPT1.. base addresses, at most 3
  int borderColour = 0;
};

// INT 10h function 0Fh: the current video mode (AL).
int GetVideoMode(const console::Console& c);
// INT 10h function 10h, subfunction 01h.
void SetBorderColor(Bios& b, int colour);
// INT 16h function 01h: the next keystroke, which stays in the buffer; nothing when empty.
// Charges a key check; no idle point.
std::optional<console::Keystroke> PeekKey(Machine& m);

struct RtcTime {
  std::uint8_t hour = 0, minute = 0, second = 0;  // packed BCD
};
// INT 1Ah function 02h; charges a clock read.
RtcTime ReadRealTimeClock(Machine& m);

// The three words at 0040:0008: the base address of LPT1..LPT3, 0 for an absent port.
std::array<std::uint16_t, 3> PrinterPorts(const Bios& b);

}  // namespace lector::bios
