// The reader's control of the title music: the two calls the rest of the reader makes,
// StartMusic and FadeOutMusic.
#pragma once

#include "reader/music_state.h"

namespace lector {
struct Reader;
}

namespace lector::music {

// Starts the module that the message names, through the chosen device at the chosen rate. A name
// longer than kModuleNameLength, or one with a folder or a drive, plays nothing.
void StartMusic(Reader& reader, int message);
// Fades the music out in sixteen steps (20 ms apart with the pause) and stops it.
void FadeOutMusic(Reader& reader, bool withPause);

}  // namespace lector::music
