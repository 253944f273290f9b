// The reader's control of the title music: the device and rate chosen, the module playing, and
// the two calls the rest of the reader makes, StartMusic and FadeOutMusic.
#pragma once

#include <cstddef>
#include <cstdint>

#include "music/module_player.h"

namespace lector {
struct Reader;
}

namespace lector::music {

struct MusicControl {
  ModulePlayer player;
  std::uint16_t soundDevice = kNoSound;  // 0..14, or 255 for no sound
  std::uint16_t sampleRate = 13000;      // 5000..45000
  std::uint16_t currentModule = 0;       // the message naming the module playing; 0 = none
};

// The messages naming the title module and its fallbacks when memory runs short.
constexpr int kTitleModuleMessage = 130;
constexpr int kLastModuleMessage = 133;
// The longest module name a message may give: the player's name buffer holds 52 characters.
constexpr std::size_t kModuleNameLength = 52;

// Starts the module that the message names, through the chosen device at the chosen rate. A name
// longer than kModuleNameLength, or one with a folder or a drive, plays nothing.
void StartMusic(Reader& reader, int message);
// Fades the music out in sixteen steps (20 ms apart with the pause) and stops it.
void FadeOutMusic(Reader& reader, bool withPause);

}  // namespace lector::music
