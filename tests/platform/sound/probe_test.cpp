// The sound devices found by probing their ports as the sample player does: the BIOS list of
// printer ports, a Sound Blaster DSP answering its reset at one of the bases 0x210..0x260, and a
// Stereo-on-1 adapter whose BUSY line follows data bit 7 inverted.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/machine.h"

namespace lector::sound {
namespace {

struct Found {
  std::vector<std::uint16_t> printerPorts;
  std::optional<std::uint16_t> soundBlaster;
  std::optional<std::uint16_t> stereoOn1;
};

// Waits at most `reads` reads for bit 7 of a port to read `set`.
bool WaitBit7(Machine& m, std::uint16_t port, bool set, int reads) {
  for (int i = 0; i < reads; ++i)
    if (((PortIn(m, port) & 0x80) != 0) == set) return true;
  return false;
}

bool SoundBlasterAt(Machine& m, std::uint16_t base) {
  if (!WaitBit7(m, base + 0xC, false, 512)) return false;
  PortOut(m, base + 0xC, 0xD3);
  PortOut(m, base + 6, 1);
  for (int i = 0; i < 4; ++i) PortIn(m, base + 6);
  PortOut(m, base + 6, 0);
  for (int i = 0; i < 16; ++i) {
    if (!WaitBit7(m, base + 0xE, true, 512)) return false;
    if (PortIn(m, base + 0xA) == 0xAA) return true;
  }
  return false;
}

Found Probe(Machine& m) {
  Found f;
  for (std::uint16_t p : bios::PrinterPorts(m.bios))
    if (p) f.printerPorts.push_back(p);
  for (std::uint16_t base = 0x210; base <= 0x260 && !f.soundBlaster; base += 0x10)
    if (SoundBlasterAt(m, base)) f.soundBlaster = base;
  for (std::uint16_t p : bios::PrinterPorts(m.bios)) {
    if (!p) break;
    PortOut(m, p, 0);
    const bool first = PortIn(m, p + 1) & 0x80;
    PortOut(m, p, 0xFF);
    const bool second = PortIn(m, p + 1) & 0x80;
    if (first && !second) {
      f.stereoOn1 = p;
      break;
    }
  }
  return f;
}

TEST(ProbeTest, FindsExactlyTheConfiguredDevices) {
  using A = PrinterAttachment;
  struct Case {
    const char* name;
    std::vector<PrinterPortConfig> printers;
    std::optional<std::uint16_t> blasterBase;
    std::vector<std::uint16_t> ports;
    std::optional<std::uint16_t> soundBlaster, stereoOn1;
  };
  const std::vector<Case> cases = {
      {"nothing", {}, std::nullopt, {}, std::nullopt, std::nullopt},
      {"no printer ports", {}, 0x220, {}, 0x220, std::nullopt},
      {"one port", {{0x378, A::dac}}, std::nullopt, {0x378}, std::nullopt, std::nullopt},
      {"two ports", {{0x378, A::dac}, {0x278, A::dac}}, 0x240, {0x378, 0x278}, 0x240, std::nullopt},
      {"Stereo-on-1 on the second port",
       {{0x378, A::dac}, {0x278, A::stereoOn1}},
       0x220,
       {0x378, 0x278},
       0x220,
       0x278},
      {"three ports and a Sound Source",
       {{0x3BC, A::soundSource}, {0x378, A::dac}, {0x278, A::dac}},
       0x260,
       {0x3BC, 0x378, 0x278},
       0x260,
       std::nullopt},
  };
  for (const Case& c : cases) {
    Machine m;
    InstallSoundHardware(m, {c.printers, c.blasterBase});
    const Found f = Probe(m);
    EXPECT_EQ(f.printerPorts, c.ports) << c.name;
    EXPECT_EQ(f.soundBlaster, c.soundBlaster) << c.name;
    EXPECT_EQ(f.stereoOn1, c.stereoOn1) << c.name;
  }
}

TEST(ProbeTest, TheDspAnswersOnlyAfterAFullResetAndGivesItsVersion) {
  Machine m;
  EXPECT_EQ(PortIn(m, 0x22E) & 0x80, 0);  // nothing to read yet
  PortOut(m, 0x226, 1);
  EXPECT_EQ(PortIn(m, 0x22E) & 0x80, 0);  // still held in reset
  PortOut(m, 0x226, 0);
  EXPECT_EQ(PortIn(m, 0x22E) & 0x80, 0x80);
  EXPECT_EQ(PortIn(m, 0x22A), 0xAA);
  PortOut(m, 0x22C, 0xE1);
  EXPECT_EQ(PortIn(m, 0x22A), 2);
  EXPECT_EQ(PortIn(m, 0x22A), 1);
  EXPECT_EQ(PortIn(m, 0x22E) & 0x80, 0);
}

// A device of two ports that reads 0x10 + the offset and keeps the byte last written.
struct Latch {
  std::uint8_t written = 0;
};
std::uint8_t LatchIn(Latch&, std::uint16_t offset) {
  return static_cast<std::uint8_t>(0x10 + offset);
}
void LatchOut(Latch& l, std::uint16_t, std::uint8_t value) {
  l.written = value;
}

TEST(ProbeTest, PortsReadOpenBusUntilMappedAndAfterTheirHandleGoes) {
  PortBus bus;
  EXPECT_EQ(BusIn(bus, 0x300), 0xFF);
  Latch latch;
  const std::uint8_t& written = latch.written;
  {
    PortHandle h = MapPorts(bus, 0x300, 2, DevicePorts<Latch, LatchIn, LatchOut>(latch));
    EXPECT_EQ(BusIn(bus, 0x301), 0x11);
    BusOut(bus, 0x300, 7);
    EXPECT_EQ(written, 7);
    PortHandle moved = std::move(h);
    EXPECT_EQ(BusIn(bus, 0x300), 0x10);
  }
  EXPECT_EQ(BusIn(bus, 0x300), 0xFF);
  BusOut(bus, 0x300, 9);
  EXPECT_EQ(written, 7);
}

TEST(ProbeTest, TheRangeMappedLastAnswersUntilItGoes) {
  PortBus bus;
  Latch wide, narrow;
  const PortHandle first = MapPorts(bus, 0x300, 4, DevicePorts<Latch, LatchIn, LatchOut>(wide));
  {
    // Reads of its port are open bus: the device only takes writes.
    PortDevice writeOnly = DevicePorts<Latch, LatchIn, LatchOut>(narrow);
    writeOnly.in = nullptr;
    const PortHandle second = MapPorts(bus, 0x302, 1, writeOnly);
    BusOut(bus, 0x302, 5);
    BusOut(bus, 0x303, 6);
    EXPECT_EQ(narrow.written, 5);
    EXPECT_EQ(wide.written, 6);
    EXPECT_EQ(BusIn(bus, 0x302), 0xFF);
    EXPECT_EQ(BusIn(bus, 0x303), 0x13);
  }
  BusOut(bus, 0x302, 8);
  EXPECT_EQ(wide.written, 8);
  EXPECT_EQ(BusIn(bus, 0x302), 0x12);
}

}  // namespace
}  // namespace lector::sound
