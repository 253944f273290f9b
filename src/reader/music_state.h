// The state of the title music: the player of the module engine, the device and rate chosen, and
// the module playing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "music/module_player.h"
#include "reader/message_numbers.h"

namespace lector::music {

struct MusicControl {
  ModulePlayer player;
  std::uint16_t soundDevice = kNoSound;  // 0..14, or 255 for no sound
  std::uint16_t sampleRate = 13000;      // 5000..45000
  std::uint16_t currentModule = 0;       // the message naming the module playing; 0 = none
};

// The longest module name a message may give: the player's name buffer holds 52 characters.
constexpr std::size_t kModuleNameLength = 52;

}  // namespace lector::music
