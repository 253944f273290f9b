// StartMusic and FadeOutMusic: the title music's start with its fallbacks, and its fade.
#include "shell/music_control.h"

#include <string>

#include "book/file_names.h"
#include "book/messages.h"
#include "reader/reader.h"

namespace lector::music {

void StartMusic(Reader& reader, int message) {
  MusicControl& music = reader.music;
  if (music.currentModule == message || music.soundDevice == kNoSound) return;
  const std::string name = GetMessage(reader, message);
  // A module named by the book stays in its folder, and its name fits the player's buffer; a
  // longer name is refused rather than cut, as a file that cannot be opened.
  if (!IsConfinedName(name) || name.size() > kModuleNameLength) return;
  Machine& m = reader.machine;
  SetChannelVolumes(m, music.player, 255, 255, 255, 255);
  const int result = PlayModule(m, music.player, static_cast<std::uint8_t>(music.soundDevice),
                                music.sampleRate, false, kEndRepeat, name);
  switch (result) {
    case kPlaying:
      music.currentModule = static_cast<std::uint16_t>(message);
      break;
    case kAlreadyPlaying:
      FadeOutMusic(reader, true);
      // A module started past this control is stopped at once, so the retry cannot repeat.
      StopMusic(m, music.player);
      StartMusic(reader, message);
      break;
    case kNoMemory:
      if (message + 1 <= kLastModuleMessage) StartMusic(reader, message + 1);
      break;
    default:
      break;
  }
}

void FadeOutMusic(Reader& reader, bool withPause) {
  MusicControl& music = reader.music;
  if (music.currentModule == 0) return;
  Machine& m = reader.machine;
  for (int v = 15; v >= 0; --v) {
    const auto volume = static_cast<std::uint8_t>(15 * v);
    SetChannelVolumes(m, music.player, volume, volume, volume, volume);
    if (withPause) console::Delay(m, 20);
  }
  StopMusic(m, music.player);
  music.currentModule = 0;
}

}  // namespace lector::music
