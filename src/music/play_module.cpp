// The player's entry points: PlayModule, StopMusic and SetChannelVolumes.
#include <mutex>

#include "music/module_load.h"
#include "music/music_tick.h"
#include "music/sound_output.h"
#include "platform/machine.h"

namespace lector::music {

// Starts and stops playback around the playing flag, which refuses a second start and makes a
// second stop do nothing. Starting goes from loading to song setup to sound output, each step
// needing the one before; a failed load leaves the flag clear.
int PlayModule(Machine& m, ModulePlayer& p, std::uint8_t device, std::uint16_t rate,
               bool volumeSlidesOff, std::uint8_t endMode, std::string_view fileName) {
  p.fileName = fileName;
  if (p.song.playing) return kAlreadyPlaying;
  p.song.device = device;
  p.song.volumeSlidesOff = volumeSlidesOff;
  p.song.endMode = endMode;
  const int result = LoadModule(m, p, p.fileName);
  if (result != kPlaying) return result;
  StartSong(p, rate);
  p.song.playing = true;
  StartSoundOutput(m, p);
  return kPlaying;
}

void StopMusic(Machine& m, ModulePlayer& p) {
  if (!p.song.playing) return;
  p.song.stopFlag = true;
  p.song.playing = false;
  // The sample handler reads the sample blocks, so the output must stop before they are freed.
  StopSoundOutput(m, p);
  FreeModule(p);
  p.voices = {};
}

void SetChannelVolumes(Machine& m, ModulePlayer& p, std::uint8_t v0, std::uint8_t v1,
                       std::uint8_t v2, std::uint8_t v3) {
  const std::lock_guard lock(m.sound.lock);
  const std::array<std::uint8_t, kChannels> volumes{v0, v1, v2, v3};
  for (std::size_t ch = 0; ch < kChannels; ++ch) p.channels[ch].masterVolume = volumes[ch];
}

}  // namespace lector::music
