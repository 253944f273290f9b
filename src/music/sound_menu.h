// The sound-device menu, opened at start when the title module is found and by the M command.
#pragma once

namespace lector {
struct Reader;
}

namespace lector::music {

// Not built yet: returns at once, leaving no device chosen.
void SoundMenu(Reader& reader);

}  // namespace lector::music
