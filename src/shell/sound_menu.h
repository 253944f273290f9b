// The sound-device menu, opened at start when the title module is found and by the M command.
#pragma once

namespace lector {
struct Reader;
}

namespace lector::music {

// Shows the sixteen devices with those found, lets the reader type a sampling rate (5000..45000
// Hz, else 13000) and choose a present device by its letter; any other key chooses no sound and
// stops the music at once. Nothing when sound is switched off. The caller redraws the page.
void SoundMenu(Reader& reader);

}  // namespace lector::music
