// The Sound Blaster DSP's ports: reset, commands, direct DAC output, status.
#include "platform/sound/sound_devices.h"

namespace lector::sound {
namespace {

// Runs the DSP as a small state machine behind its ports: a write is either a command or, right
// after 0x10, a sample for the DAC. Answers queue in readData, and the read status reports whether
// that queue holds anything. Level changes reach the mix through Feed, speaker changes by marking
// its terms stale.
constexpr std::uint16_t kReset = 0x6;
constexpr std::uint16_t kReadData = 0xA;
constexpr std::uint16_t kWrite = 0xC;
constexpr std::uint16_t kReadStatus = 0xE;
constexpr std::uint8_t kResetAnswer = 0xAA;
constexpr std::uint8_t kReady = 0x7F;      // bit 7 clear: ready for a byte / nothing to read
constexpr std::uint8_t kDataWaits = 0xFF;  // bit 7 set: a byte waits

void SetSpeaker(SoundBlaster& d, bool on) {
  if (d.speakerOn != on) d.mix->stale = true;
  d.speakerOn = on;
}

void Reset(SoundBlaster& d, std::uint8_t value) {
  if (value & 1) {
    d.inReset = true;
    return;
  }
  // A 0 counts only after a write with bit 0 set; otherwise it leaves the DSP untouched.
  if (!d.inReset) return;
  d.inReset = false;
  SetSpeaker(d, false);
  d.dacByteNext = false;
  // Replaces the whole queue, so unread answers from before the reset are gone and 0xAA comes
  // first.
  d.readData.assign(1, kResetAnswer);
}

void Write(SoundBlaster& d, std::uint8_t value) {
  // Tested before the commands, so that a sample of 0xD1 after 0x10 is played and does not switch
  // the speaker on.
  if (d.dacByteNext) {
    d.dacByteNext = false;
    Feed(*d.mix, d.fed, d.level != value);
    d.level = value;
    return;
  }
  switch (value) {
    case 0x10:
      d.dacByteNext = true;
      break;
    case 0xD1:
      SetSpeaker(d, true);
      break;
    case 0xD3:
      SetSpeaker(d, false);
      break;
    case 0xE1:
      d.readData.push_back(2);
      d.readData.push_back(1);
      break;
    default:
      break;
  }
}

std::uint8_t Read(SoundBlaster& d) {
  if (d.readData.empty()) return 0xFF;
  const std::uint8_t v = d.readData.front();
  d.readData.pop_front();
  return v;
}

std::uint8_t DspIn(SoundBlaster& dsp, std::uint16_t offset) {
  switch (offset) {
    case kReadData:
      return Read(dsp);
    case kWrite:
      return kReady;
    case kReadStatus:
      return dsp.readData.empty() ? kReady : kDataWaits;
    default:
      return 0xFF;
  }
}

void DspOut(SoundBlaster& dsp, std::uint16_t offset, std::uint8_t value) {
  if (offset == kReset) Reset(dsp, value);
  if (offset == kWrite) Write(dsp, value);
}

}  // namespace

PortHandle MapSoundBlaster(SoundHardware& hw, SoundBlaster& dsp) {
  dsp.mix = &hw.clock.mix;
  hw.clock.mix.stale = true;
  return MapPorts(hw.bus, dsp.base, 16, DevicePorts<SoundBlaster, DspIn, DspOut>(dsp));
}

}  // namespace lector::sound
