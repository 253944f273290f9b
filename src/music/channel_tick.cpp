// A channel's effects on the ticks between rows: arpeggio, slides, portamento, vibrato, tremolo,
// volume slides, retrigger, note cut and note delay.
#include <algorithm>

#include "music/channel_effects.h"
#include "music/period_lookup.h"
#include "music/vibrato_table.h"
#include "music/voice_control.h"

namespace lector::music {

namespace {

// The wave's value at a position 0..63 for the wave form 0 sine, 1 ramp, 2 and 3 square.
int WaveValue(std::uint8_t form, std::uint8_t position) {
  const std::uint8_t index = position & 31;
  switch (form & 3) {
    case 0:
      return kVibratoTable[index];
    case 1:
      // Climbs in the first half and falls in the second: position 8 gives 64, position 40 gives
      // 255 − 64 = 191.
      return position < 32 ? index * 8 : 255 - index * 8;
    default:
      return 255;
  }
}

void Arpeggio(ModulePlayer& p, std::size_t ch) {
  const ChannelState& c = p.channels[ch];
  const std::uint8_t parameter = CellParameter(c);
  const int phase = p.song.tick % 3;
  // Parameter 0x47 plays the note itself, then 4 and 7 notes higher, over and over. Only the
  // voice's period changes; the channel keeps its own.
  const std::size_t notes = phase == 0 ? 0u : phase == 1 ? parameter >> 4u : parameter & 0x0Fu;
  const std::uint16_t period =
      notes == 0 ? c.period : NotePeriod(c.finetune, NoteIndex(c.finetune, c.period) + notes);
  SetVoicePeriod(p, ch, period);
}

void Slide(ModulePlayer& p, std::size_t ch, int by) {
  ChannelState& c = p.channels[ch];
  // A negative step lowers the period, which raises the pitch; the sum is clamped as an int before
  // it is narrowed.
  c.period = static_cast<std::uint16_t>(std::clamp(c.period + by, kLowestPeriod, kHighestPeriod));
  SetVoicePeriod(p, ch, c.period);
}

void TonePortamento(ModulePlayer& p, std::size_t ch) {
  ChannelState& c = p.channels[ch];
  if (c.portamentoTarget == 0) return;
  if (c.portamentoDown) {
    const int period = c.period - c.portamentoSpeed;
    // Stops at the target when the last step would pass it: from 430 at speed 8 towards 428 it
    // gives 428, not 422.
    c.period = static_cast<std::uint16_t>(std::max<int>(period, c.portamentoTarget));
  } else {
    const int period = c.period + c.portamentoSpeed;
    c.period = static_cast<std::uint16_t>(std::min<int>(period, c.portamentoTarget));
  }
  if (c.period == c.portamentoTarget) c.portamentoTarget = 0;
  // Glissando rounds only what is heard to a whole note; c.period keeps the exact value, so that
  // small steps still add up.
  const std::uint16_t heard =
      c.glissando ? NotePeriod(c.finetune, NoteIndex(c.finetune, c.period)) : c.period;
  SetVoicePeriod(p, ch, heard);
}

void Vibrato(ModulePlayer& p, std::size_t ch) {
  ChannelState& c = p.channels[ch];
  // A wave value of 255 at depth 4 gives 1020 / 128 = 7. The swing is added in the first half of
  // the wave and taken off in the second.
  const int delta = WaveValue(c.waveControl, c.vibratoPosition) * c.vibratoDepth / 128;
  const int period = c.vibratoPosition < 32 ? c.period + delta : c.period - delta;
  // Written to the voice alone, so the swing does not build up in c.period; at least 1, as a
  // period of 0 or less has no pitch.
  SetVoicePeriod(p, ch, static_cast<std::uint16_t>(std::max(period, 1)));
  c.vibratoPosition = static_cast<std::uint8_t>((c.vibratoPosition + c.vibratoSpeed) & 63);
}

void Tremolo(ModulePlayer& p, std::size_t ch) {
  ChannelState& c = p.channels[ch];
  // Divided by 64, so the same depth swings twice as far as in vibrato: 1020 / 64 = 15.
  const int delta = WaveValue(c.waveControl >> 4, c.tremoloPosition) * c.tremoloDepth / 64;
  const int volume = c.tremoloPosition < 32 ? c.volume + delta : c.volume - delta;
  // Only the voice's volume moves; c.volume stays as the middle of the swing.
  SetVoiceVolume(p, ch, static_cast<std::uint8_t>(std::clamp(volume, 0, 64)));
  c.tremoloPosition = static_cast<std::uint8_t>((c.tremoloPosition + c.tremoloSpeed) & 63);
}

void VolumeSlide(ModulePlayer& p, std::size_t ch) {
  ChannelState& c = p.channels[ch];
  const std::uint8_t parameter = CellParameter(c);
  // The upper nibble wins when both are set: 0x35 slides up by 3.
  const int up = parameter >> 4;
  const int volume =
      up != 0 ? std::min(c.volume + up, 64) : std::max(c.volume - (parameter & 0x0F), 0);
  SetChannelVolume(p, ch, static_cast<std::uint8_t>(volume));
}

void ExtendedTickEffect(ModulePlayer& p, std::size_t ch) {
  const ChannelState& c = p.channels[ch];
  const std::uint8_t x = CellParameter(c) & 0x0F;
  const std::uint8_t tick = p.song.tick;
  switch (CellParameter(c) >> 4) {
    case kRetrigger:
      // The test for zero comes first, as tick % 0 is undefined.
      if (x != 0 && tick % x == 0) RestartVoice(p, ch);
      break;
    case kNoteCut:
      if (tick == x) SetChannelVolume(p, ch, 0);
      break;
    case kNoteDelay:
      // Starts the note StartNote had silenced; a cell without a period has none to start.
      if (tick == x && CellPeriod(c) != 0) RestartVoice(p, ch);
      break;
    default:
      break;
  }
}

}  // namespace

void RunTickEffects(ModulePlayer& p, std::size_t ch) {
  ChannelState& c = p.channels[ch];
  UpdateInvertLoop(c);
  const std::uint8_t parameter = CellParameter(c);
  switch (CellEffect(c)) {
    case kArpeggio:
      if (parameter != 0) {
        Arpeggio(p, ch);
      } else {
        // Undoes what an arpeggio or vibrato of an earlier row left in the voice.
        SetVoicePeriod(p, ch, c.period);
      }
      break;
    case kPortamentoUp:
      Slide(p, ch, -parameter);
      break;
    case kPortamentoDown:
      Slide(p, ch, parameter);
      break;
    case kTonePortamento:
      TonePortamento(p, ch);
      break;
    case kVibrato:
      Vibrato(p, ch);
      break;
    case kToneVolumeSlide:
      // The parameter belongs to the volume slide here, so the portamento runs at the speed
      // remembered from effect 3.
      TonePortamento(p, ch);
      VolumeSlide(p, ch);
      break;
    case kVibratoVolumeSlide:
      // Speed and depth come from the last effect 4, for the same reason.
      Vibrato(p, ch);
      VolumeSlide(p, ch);
      break;
    case kTremolo:
      SetVoicePeriod(p, ch, c.period);
      Tremolo(p, ch);
      break;
    case kVolumeSlide:
      SetVoicePeriod(p, ch, c.period);
      if (!p.song.volumeSlidesOff) VolumeSlide(p, ch);
      break;
    case kExtended:
      ExtendedTickEffect(p, ch);
      break;
    default:
      SetVoicePeriod(p, ch, c.period);
      break;
  }
}

}  // namespace lector::music
