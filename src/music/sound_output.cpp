// Start and stop of the sound output: the device's port set-up, the timer interrupt's vector,
// the timer's channels 0 and 2, the speaker gate, and the DOS time afterwards.
#include "music/sound_output.h"

#include "music/sample_handler.h"
#include "platform/machine.h"

namespace lector::music {

namespace {

constexpr std::uint16_t kPicMask = 0x21;
constexpr std::uint16_t kTimer0 = 0x40;
constexpr std::uint16_t kTimer2 = 0x42;
constexpr std::uint16_t kTimerControl = 0x43;
constexpr std::uint16_t kSpeakerPort = 0x61;
constexpr std::uint8_t kAllMasked = 0xFF;
constexpr std::uint8_t kSpeakerBits = 0x03;

// Each nibble holds one decimal digit: 0x59 gives 5 * 10 + 9 = 59.
int FromBcd(std::uint8_t v) {
  return (v >> 4) * 10 + (v & 0x0F);
}

}  // namespace

void StartSoundOutput(Machine& m, ModulePlayer& p) {
  const std::size_t entry = PresentDevice(p, p.song.device);
  const SoundDeviceEntry& device = p.devices[entry];
  // Kept so that StopSoundOutput addresses the entry that really played, which may differ from the
  // song's device.
  p.output.entry = entry;
  if (device.kind == kKindSoundSource) sound::PortOut(m, device.port + 2, 4);

  p.output.savedVector = sound::GetTimerVector(m);
  p.output.savedMask = sound::PortIn(m, kPicMask);
  // With every line masked, no timer interrupt can arrive while the vector and the divisor do not
  // yet match.
  sound::PortOut(m, kPicMask, kAllMasked);
  sound::SetTimerVector(m, BuildSampleHandler(p, device, p.output.savedVector));

  sound::PortOut(m, kTimerControl, 0x34);
  // Control byte 0x34 makes channel 0 expect the low byte, then the high byte; the high byte is
  // always 0, so the divisor's low eight bits set the rate.
  sound::PortOut(m, kTimer0, p.song.timerDivisor);
  sound::PortOut(m, kTimer0, 0);
  // Channel 2 in one-shot mode, low byte only: a single port write per sample sets a pulse length.
  sound::PortOut(m, kTimerControl, 0x90);
  sound::PortOut(m, kSpeakerPort, sound::PortIn(m, kSpeakerPort) | kSpeakerBits);

  sound::PortOut(m, kPicMask, p.output.savedMask);
  p.song.stopFlag = false;
}

// Needs an earlier StartSoundOutput, whose saved vector, mask and entry it uses.
void StopSoundOutput(Machine& m, ModulePlayer& p) {
  sound::PortOut(m, kPicMask, kAllMasked);
  sound::PortOut(m, kSpeakerPort,
                 static_cast<std::uint8_t>(sound::PortIn(m, kSpeakerPort) & ~kSpeakerBits));
  sound::PortOut(m, kTimerControl, 0x34);
  // A count of 0 means 65536, the BIOS rate of about 18.2 ticks a second.
  sound::PortOut(m, kTimer0, 0);
  sound::PortOut(m, kTimer0, 0);
  sound::PortOut(m, kTimerControl, 0xB6);
  sound::PortOut(m, kTimer2, 0x33);
  sound::PortOut(m, kTimer2, 0x05);
  sound::SetTimerVector(m, p.output.savedVector);
  p.output.savedVector = nullptr;
  sound::PortOut(m, kPicMask, p.output.savedMask);
  const SoundDeviceEntry& device = p.devices[p.output.entry];
  if (device.kind == kKindSoundSource) sound::PortOut(m, device.port + 2, 0x0C);

  // The BIOS tick count ran fast while the timer did.
  const bios::RtcTime t = bios::ReadRealTimeClock(m);
  dos::SetTime(m, FromBcd(t.hour), FromBcd(t.minute), FromBcd(t.second), 0);
}

}  // namespace lector::music
