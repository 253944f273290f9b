// The sound side of the module player: detecting the hardware behind the sixteen devices,
// choosing one, and starting and stopping the output under the timer interrupt.
#pragma once

#include <cstdint>

#include "music/module_player.h"

namespace lector::music {

// Fills the ports of the device table from the printer ports, a Sound Blaster and a Stereo-on-1
// adapter found; it only ever adds ports.
void DetectSoundHardware(Machine& m, ModulePlayer& p);
// For a letter a..p whose entry is present: its index 0..14, or 255 for p. Any other letter
// leaves `device` as it was.
void SelectSoundDevice(const ModulePlayer& p, char letter, std::uint16_t& device);
// The entry that plays for a device: itself when present, else the next present one in table
// order, wrapping from p to a.
std::size_t PresentDevice(const ModulePlayer& p, std::uint8_t device);

// Installs the sample handler for the song's device and rate as the timer interrupt.
void StartSoundOutput(Machine& m, ModulePlayer& p);
// Puts the timer, the speaker and the vector back and sets the DOS time from the real-time
// clock.
void StopSoundOutput(Machine& m, ModulePlayer& p);

}  // namespace lector::music
