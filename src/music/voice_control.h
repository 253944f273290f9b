// How the music tick moves a channel's voice: volume with its multiplier, step, loop and restart.
#pragma once

#include <cstdint>

#include "music/module_player.h"

namespace lector::music {

// Sets the channel's volume and the voice's volume and multiplier (with the master volume).
void SetChannelVolume(ModulePlayer& p, std::size_t ch, std::uint8_t volume);
// Sets only the voice's loudness, the channel's volume staying (tremolo).
void SetVoiceVolume(ModulePlayer& p, std::size_t ch, std::uint8_t volume);
// The voice's step for a period (the stored one or one with an offset).
void SetVoicePeriod(ModulePlayer& p, std::size_t ch, std::uint16_t period);
// The voice's loop from the channel's repeat range.
void SetVoiceLoop(ModulePlayer& p, std::size_t ch);
// Starts the channel's sample from its beginning at the channel's period.
void RestartVoice(ModulePlayer& p, std::size_t ch);

}  // namespace lector::music
