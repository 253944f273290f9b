// SoundMenu: the menu comes with the sound device issue; until then nothing is chosen.
#include "music/sound_menu.h"

namespace lector::music {

void SoundMenu(Reader&) {}

}  // namespace lector::music
