// The printer ports' data, status and control registers and what hangs on them.
#include "platform/sound/sound_devices.h"

namespace lector::sound {
namespace {

// Keeps the three registers of a printer port and turns writes into DAC levels. A data write
// sounds at once only on the plain DAC; the other attachments hold the byte until a control write
// takes it over. Each new level is reported through Feed, which needs the mix pointer set at
// mapping.
constexpr std::uint8_t kStatusIdle = 0xDF;  // selected, not busy, no error
constexpr std::uint8_t kStatusBusy = 0x5F;  // the same with BUSY raised (bit 7 reads 0)
constexpr std::uint8_t kLatchLeft = 0x01;
constexpr std::uint8_t kLatchRight = 0x02;
constexpr std::uint8_t kSourceStrobe = 0x08;

std::uint8_t Status(const PrinterPort& p) {
  if (p.config.attachment == PrinterAttachment::stereoOn1)
    return (p.data & 0x80) ? kStatusBusy : kStatusIdle;
  return kStatusIdle;
}

void Control(PrinterPort& p, std::uint8_t value) {
  const std::uint8_t before = p.control;
  p.control = value;
  switch (p.config.attachment) {
    case PrinterAttachment::stereoOn1:
      if (value & (kLatchLeft | kLatchRight)) {
        // Compared before the latches below overwrite the old levels. A value of 0x03 loads both
        // sides but feeds the mix once.
        const bool changed = ((value & kLatchLeft) && p.left != p.data) ||
                             ((value & kLatchRight) && p.right != p.data);
        if (value & kLatchLeft) p.left = p.data;
        if (value & kLatchRight) p.right = p.data;
        Feed(*p.mix, p.fed, changed);
      }
      break;
    case PrinterAttachment::soundSource:
      // Only a rise of bit 3 strobes. The control register starts at 0x0C with the bit already
      // set, so a program must write it clear, say 0x04, before 0x0C takes the first byte.
      if (!(before & kSourceStrobe) && (value & kSourceStrobe)) {
        Feed(*p.mix, p.fed, p.sourceLevel != p.data);
        p.sourceLevel = p.data;
      }
      break;
    case PrinterAttachment::dac:
      break;
  }
}

std::uint8_t PrinterIn(PrinterPort& port, std::uint16_t offset) {
  if (offset == 0) return port.data;
  return offset == 1 ? Status(port) : port.control;
}

void PrinterOut(PrinterPort& port, std::uint16_t offset, std::uint8_t value) {
  if (offset == 0) {
    // An unchanged byte is still fed, because the mix counts the devices written for each sample.
    if (port.config.attachment == PrinterAttachment::dac)
      Feed(*port.mix, port.fed, port.data != value);
    port.data = value;
  } else if (offset == 2) {
    Control(port, value);
  }
}

}  // namespace

PortHandle MapPrinterPort(SoundHardware& hw, PrinterPort& port) {
  port.mix = &hw.clock.mix;
  hw.clock.mix.stale = true;
  return MapPorts(hw.bus, port.config.base, 3,
                  DevicePorts<PrinterPort, PrinterIn, PrinterOut>(port));
}

}  // namespace lector::sound
