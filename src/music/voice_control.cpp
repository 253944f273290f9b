// The voice settings that the cells and effects of the music tick make.
#include "music/voice_control.h"

#include <algorithm>

#include "music/period_lookup.h"

namespace lector::music {

namespace {

constexpr std::uint16_t kShortestLoop = 4;  // words; a shorter repeat length means no loop

std::uint16_t Clamp16(std::int32_t v) {
  return static_cast<std::uint16_t>(std::clamp<std::int32_t>(v, 0, 0xFFFF));
}

}  // namespace

void SetVoiceVolume(ModulePlayer& p, std::size_t ch, std::uint8_t volume) {
  Voice& v = p.voices[ch];
  v.channelVolume = volume;
  v.multiplier = static_cast<std::int8_t>(volume * p.channels[ch].masterVolume / 256);
}

void SetChannelVolume(ModulePlayer& p, std::size_t ch, std::uint8_t volume) {
  p.channels[ch].volume = volume;
  SetVoiceVolume(p, ch, volume);
}

void SetVoicePeriod(ModulePlayer& p, std::size_t ch, std::uint16_t period) {
  p.voices[ch].step = StepForPeriod(p.song, period);
}

void SetVoiceLoop(ModulePlayer& p, std::size_t ch) {
  const ChannelState& c = p.channels[ch];
  Voice& v = p.voices[ch];
  if (c.repeatLength < kShortestLoop) {
    v.loopStart = 0;
    v.loopEnd = 0;
    return;
  }
  const std::int32_t start = c.loopStart;
  const std::int32_t end = start + c.repeatLength;
  if (p.song.bigSampleMode) {
    v.loopStart = Clamp16(start);
    v.loopEnd = Clamp16(end - 3);
  } else {
    v.loopStart = Clamp16(2 * start);
    v.loopEnd = Clamp16(2 * end - 3);
  }
}

void RestartVoice(ModulePlayer& p, std::size_t ch) {
  const ChannelState& c = p.channels[ch];
  Voice& v = p.voices[ch];
  v.block = c.block;
  v.sampleNumber = static_cast<std::uint8_t>(c.block | 0x80);
  v.position = 0;
  v.fraction = 0;
  // A sample shorter than three words ends at once and plays only its loop.
  v.end = Clamp16(p.song.bigSampleMode ? c.lengthLess3 : 2 * c.lengthLess3);
  SetVoiceLoop(p, ch);
  SetVoicePeriod(p, ch, c.period);
}

}  // namespace lector::music
