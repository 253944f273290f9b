// The music tick: run at the tick rate by the sample handler, it reads the pattern rows, applies
// the effects and moves through the song.
#pragma once

#include "music/module_player.h"

namespace lector::music {

// The song's timing and position at the start of a song, for the rate asked for.
void StartSong(ModulePlayer& p, std::uint16_t rate);
void MusicTick(ModulePlayer& p);

}  // namespace lector::music
