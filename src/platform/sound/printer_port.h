// A printer port (data at base, status at base + 1, control at base + 2) with what hangs on it:
// an 8-bit DAC, a "Stereo-on-1" adapter or a Sound Source.
//
// Model:
// - DAC: its level is the byte last written to the data port.
// - Stereo-on-1: two DACs behind one port. A control write with bit 0 set latches the data byte
//   into the left DAC, one with bit 1 set into the right DAC. Its BUSY line follows data bit 7
//   inverted, so status bit 7 (BUSY as the PC reads it, inverted again) equals data bit 7
//   inverted: 1 after writing 0, 0 after writing 0xFF. That is how a program finds it.
// - Sound Source: a control write that sets bit 3 after one that cleared it strobes the data byte
//   into the Sound Source, whose level it becomes (its FIFO is not modelled: every strobed byte
//   sounds at once).
// Without an adapter the status port reads 0xDF (selected, not busy, no error) whatever the data.
#pragma once

#include <cstdint>

#include "platform/sound/output_mix.h"

namespace lector::sound {

enum class PrinterAttachment : std::uint8_t { dac, stereoOn1, soundSource };

struct PrinterPortConfig {
  std::uint16_t base = 0x378;
  PrinterAttachment attachment = PrinterAttachment::dac;
  bool operator==(const PrinterPortConfig&) const = default;
};

struct PrinterPort {
  PrinterPortConfig config;
  std::uint8_t data = 0;
  std::uint8_t control = 0x0C;
  std::uint8_t left = 0x80, right = 0x80;  // the Stereo-on-1's DACs
  std::uint8_t sourceLevel = 0x80;         // the Sound Source's level
  OutputMix* mix = nullptr;                // the output it feeds, set when it is mapped
  FedMark fed;                             // the last output sample a level was set for
};

}  // namespace lector::sound
