// Detection of the sound hardware: the BIOS printer ports, a Sound Blaster DSP answering its
// reset at one of the bases 0x210..0x260, and a Stereo-on-1 adapter on a printer port.
#include "music/sound_output.h"

#include "platform/machine.h"

namespace lector::music {

namespace {

// Fills the port fields of a device table by probing; a zero port then stands for an absent
// device. Detection asks the BIOS for the printer ports once and hands them to two of its three
// searches, which store only what they find. Selecting a device and falling back to a present one
// look at the table alone, so they see whatever detection stored there.
constexpr std::size_t kNameDigitSoundBlaster = 15;  // "Sound Blaster 2x0"
constexpr std::size_t kNameDigitStereoOn1 = 15;     // "Stereo-on-1 LPTx"

void Pause(Machine& m, std::int64_t turns) {
  Charge(m.timing, turns * cost::loopPass);
}

// Reads the port until bit 7 reads `bit`, at most `reads` times.
bool WaitForBit7(Machine& m, std::uint16_t port, bool bit, int reads) {
  for (int i = 0; i < reads; ++i) {
    if (((sound::PortIn(m, port) & 0x80) != 0) == bit) return true;
  }
  return false;
}

void FindPrinterPorts(const std::array<std::uint16_t, 3>& lpt, SoundDeviceTable& t) {
  int listed = 0;
  for (std::size_t i = 0; i < lpt.size(); ++i) {
    if (lpt[i] == 0) continue;
    t[kEntryFirstDac + i].port = lpt[i];
    t[kEntryFirstSoundSource + i].port = lpt[i];
    ++listed;
  }
  if (listed >= 2) {
    for (std::size_t e : {kEntryStereoPair, kEntryMonoPair}) {
      t[e].port = lpt[0];
      t[e].secondPort = lpt[1];
    }
  }
}

// True only once 0xAA, the DSP's ready byte, is read after the reset; each wait is bounded, so an
// empty port costs time but cannot hang.
bool ResetAnswers(Machine& m, std::uint16_t base) {
  if (!WaitForBit7(m, base + 0xC, false, 512)) return false;
  sound::PortOut(m, base + 0xC, 0xD3);
  Pause(m, 65535);
  sound::PortOut(m, base + 6, 1);
  // The four reads pass time, holding the reset at 1 before it drops.
  for (int i = 0; i < 4; ++i) sound::PortIn(m, base + 6);
  sound::PortOut(m, base + 6, 0);
  // Up to sixteen bytes are taken, so other bytes queued ahead of 0xAA do not fail the probe.
  for (int i = 0; i < 16; ++i) {
    if (!WaitForBit7(m, base + 0xE, true, 512)) return false;
    if (sound::PortIn(m, base + 0xA) == 0xAA) return true;
  }
  return false;
}

void FindSoundBlaster(Machine& m, SoundDeviceTable& t) {
  for (std::uint16_t base = 0x210; base <= 0x260; base += 0x10) {
    if (!ResetAnswers(m, base)) continue;
    sound::PortOut(m, base + 6, 1);
    Pause(m, 10);
    sound::PortOut(m, base + 6, 0);
    WaitForBit7(m, base + 0xC, false, 10 * 255);
    // The probe sent 0xD3, which turns the DSP speaker off; 0xD1 turns it on.
    sound::PortOut(m, base + 0xC, 0xD1);
    WaitForBit7(m, base + 0xC, false, 10 * 255);
    t[kEntrySoundBlaster].port = base;
    // Base 0x220 gives (0x220 - 0x200) / 16 = 2, so the name reads 220.
    t[kEntrySoundBlaster].name[kNameDigitSoundBlaster] =
        static_cast<char>('0' + (base - 0x200) / 16);
    return;
  }
}

// The adapter's BUSY line follows data bit 7 inverted.
void FindStereoOn1(Machine& m, const std::array<std::uint16_t, 3>& lpt, SoundDeviceTable& t) {
  for (std::size_t i = 0; i < lpt.size() && lpt[i] != 0; ++i) {
    const std::uint16_t port = lpt[i];
    sound::PortOut(m, port, 0);
    // The two tests need opposite answers, so a status bit stuck at either level fails one.
    if ((sound::PortIn(m, port + 1) & 0x80) == 0) continue;
    sound::PortOut(m, port, 0xFF);
    if ((sound::PortIn(m, port + 1) & 0x80) != 0) continue;
    t[kEntryStereoOn1].port = port;
    t[kEntryStereoOn1].name[kNameDigitStereoOn1] = static_cast<char>('1' + i);
    return;
  }
}

}  // namespace

void DetectSoundHardware(Machine& m, ModulePlayer& p) {
  const std::array<std::uint16_t, 3> lpt = bios::PrinterPorts(m.bios);
  FindPrinterPorts(lpt, p.devices);
  FindSoundBlaster(m, p.devices);
  FindStereoOn1(m, lpt, p.devices);
}

void SelectSoundDevice(const ModulePlayer& p, char letter, std::uint16_t& device) {
  if (letter < 'a' || letter > 'p') return;
  const auto entry = static_cast<std::size_t>(letter - 'a');
  if (p.devices[entry].port == 0) return;
  device = entry == kEntryNoSound ? kNoSound : static_cast<std::uint16_t>(entry);
}

// Searches upward from the entry asked for, wrapping round to the first; it ends only if some
// entry has a non-zero port. Numbers above the no-sound entry are cut to it.
std::size_t PresentDevice(const ModulePlayer& p, std::uint8_t device) {
  std::size_t entry =
      device == kNoSound ? kEntryNoSound : std::min<std::size_t>(device, kEntryNoSound);
  while (p.devices[entry].port == 0) entry = (entry + 1) % kSoundDevices;
  return entry;
}

}  // namespace lector::music
