// How the sound devices are wired to each other inside the sound hardware: their port mappings,
// their levels for the output sample, and the interrupt side's entry points.
#pragma once

#include <cstdint>

#include "platform/sound/sound.h"

namespace lector::sound {

PortHandle MapIntervalTimer(SoundHardware& hw);
PortHandle MapInterruptController(SoundHardware& hw);
PortHandle MapSpeaker(SoundHardware& hw);
PortHandle MapPrinterPort(SoundHardware& hw, PrinterPort& port);
PortHandle MapSoundBlaster(SoundHardware& hw, SoundBlaster& dsp);

// The speaker's level now; false while it is silent (gate or data bit clear, a mode that does
// not sound).
bool SpeakerLevel(const SoundHardware& hw, std::uint8_t& level);
// Whether the speaker may sound at all: the gate open and a count loaded into channel 2.
inline bool SpeakerMaySound(const SoundHardware& hw) {
  return SpeakerGateOpen(hw.speaker) && hw.timer.channels[2].loaded;
}

// Channel 0 was loaded: the next interrupt comes one new period from now.
void RestartTimerClock(SoundHardware& hw);
// Vector 8 or the sink changed: fixed-rate samples start one period from now when they apply.
void RestartFixedFrames(SoundHardware& hw);

}  // namespace lector::sound
