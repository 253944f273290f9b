// A channel's work on a row's first tick: the new cell's sample and note, then its row effects.
#include <algorithm>

#include "music/channel_effects.h"
#include "music/invert_loop_table.h"
#include "music/period_lookup.h"
#include "music/voice_control.h"

namespace lector::music {

namespace {

// Plays a channel's new cell: ProcessCell stores it, takes its sample, starts its note and runs
// its row effects, in that order, so that a set-volume effect overrides the sample's volume.
// TakeSample loads the sample's settings without restarting the voice, which is left to StartNote.
// Jumps, breaks, pattern loops and speed go to the song state the channels share, where a later
// channel's effect can replace an earlier one's.
void TakeSample(ModulePlayer& p, std::size_t ch, std::uint8_t n) {
  ChannelState& c = p.channels[ch];
  const SampleHeader& s = p.module.samples[n];
  c.block = s.length != 0 ? n : 0;
  // Signed, as a short sample goes below zero: length 1 gives −2.
  c.lengthLess3 = std::int32_t{s.length} - 3;
  c.finetune = s.finetune;
  c.loopStart = s.repeatStart;
  c.repeatLength = s.repeatLength;
  SetChannelVolume(p, ch, s.volume);
  // A voice already on this block takes the new loop at once; one still sounding another sample
  // keeps its own.
  if (p.voices[ch].block == c.block) SetVoiceLoop(p, ch);
}

void SetPortamentoTarget(ChannelState& c, std::uint16_t period) {
  c.portamentoTarget = PortamentoTarget(c.finetune, period);
  c.portamentoDown = c.portamentoTarget < c.period;
  // Zero means no slide is left to do, and TonePortamento returns on it.
  if (c.portamentoTarget == c.period) c.portamentoTarget = 0;
}

// Starts the sample at the offset of effect 9; an offset at or past the end leaves only the
// loop to play.
void ApplySampleOffset(ModulePlayer& p, std::size_t ch) {
  Voice& v = p.voices[ch];
  std::uint32_t offset = std::uint32_t{p.channels[ch].sampleOffset} * 256;
  if (p.song.bigSampleMode) offset /= 2;
  v.position = static_cast<std::uint16_t>(std::min<std::uint32_t>(offset, v.end + 1u));
}

void StartNote(ModulePlayer& p, std::size_t ch, std::uint16_t period) {
  ChannelState& c = p.channels[ch];
  const std::uint8_t effect = CellEffect(c);
  const std::uint8_t parameter = CellParameter(c);
  // Set before NotePeriod uses it; the row effects run too late for this note.
  if (effect == kExtended && parameter >> 4 == kSetFinetune) c.finetune = parameter & 0x0F;
  if (effect == kTonePortamento || effect == kToneVolumeSlide) {
    // The sounding note goes on and slides from its present period, so the voice is not restarted.
    SetPortamentoTarget(c, period);
    return;
  }
  // The cell's period is looked up in the row of finetune 0, and the note found is then read with
  // the channel's own finetune.
  c.period = NotePeriod(c.finetune, NoteIndex(0, period));
  // Bit 2 (vibrato) and bit 6 (tremolo) of the wave control keep the wave running across notes.
  if ((c.waveControl & 0x04) == 0) c.vibratoPosition = 0;
  if ((c.waveControl & 0x40) == 0) c.tremoloPosition = 0;
  RestartVoice(p, ch);
  if (effect == kSampleOffset) ApplySampleOffset(p, ch);
  // A delayed note stays silent until its tick comes.
  if (effect == kExtended && parameter >> 4 == kNoteDelay && (parameter & 0x0F) != 0) {
    p.voices[ch].block = 0;
  }
}

void PositionJump(SongState& s, std::uint8_t target) {
  if (s.endMode == kEndForwardJumpsOnly && target <= s.orderPosition) return;
  // A jump past the song ends it as reaching its end does.
  const std::uint8_t position = std::min<std::uint8_t>(target, s.songLength);
  // One less than the position wanted: 0 is stored as 255, which one more step in eight bits
  // brings back to 0.
  s.orderPosition = static_cast<std::uint8_t>(position - 1);
  s.breakRow = 0;
  s.jumpPending = true;
}

void PatternBreak(SongState& s, std::uint8_t parameter) {
  // The nibbles are decimal digits: 0x32 is row 32, while 0x64 gives 64, past the last row, and so
  // row 0.
  const int row = (parameter >> 4) * 10 + (parameter & 0x0F);
  s.breakRow = static_cast<std::uint8_t>(row > 63 ? 0 : row);
  s.jumpPending = true;
}

void PatternLoop(ModulePlayer& p, ChannelState& c, std::uint8_t count) {
  if (count == 0) {
    c.loopRow = p.song.row;
    return;
  }
  // With count 2 the first pass sets 2 and jumps, the second leaves 1 and jumps, and the third
  // reaches 0 and goes on: three plays in all. The zero also readies the channel for its next
  // loop.
  if (c.loopCount == 0) {
    c.loopCount = count;
  } else if (--c.loopCount == 0) {
    return;
  }
  p.song.patternLoopJump = true;
  p.song.patternLoopRow = c.loopRow;
}

void SetSpeed(SongState& s, std::uint8_t parameter) {
  if (parameter == 0) return;
  if (parameter < 32) {
    s.speed = parameter;
    s.tick = 0;
    return;
  }
  // Values from 32 up are a tempo: 125 gives 125 × 6 / 15 = 50 ticks a second, or 441 samples each
  // at a rate of 22050. The smallest divisor is 12, so it is never zero.
  s.samplesPerMusicTick = static_cast<std::uint16_t>(s.sampleRate / (parameter * 6 / 15));
}

void ExtendedRowEffect(ModulePlayer& p, std::size_t ch, std::uint8_t parameter) {
  ChannelState& c = p.channels[ch];
  const std::uint8_t x = parameter & 0x0F;
  switch (parameter >> 4) {
    case kFineSlideUp:
      c.period = static_cast<std::uint16_t>(std::max<int>(c.period - x, kLowestPeriod));
      SetVoicePeriod(p, ch, c.period);
      break;
    case kFineSlideDown:
      c.period = static_cast<std::uint16_t>(std::min<int>(c.period + x, kHighestPeriod));
      SetVoicePeriod(p, ch, c.period);
      break;
    case kGlissando:
      c.glissando = x != 0;
      break;
    case kVibratoWave:
      c.waveControl = static_cast<std::uint8_t>((c.waveControl & 0xF0) | x);
      break;
    case kTremoloWave:
      c.waveControl = static_cast<std::uint8_t>((c.waveControl & 0x0F) | x << 4);
      break;
    case kSetFinetune:
      c.finetune = x;
      break;
    case kPatternLoop:
      PatternLoop(p, c, x);
      break;
    case kFineVolumeUp:
      SetChannelVolume(p, ch, static_cast<std::uint8_t>(std::min(c.volume + x, 64)));
      break;
    case kFineVolumeDown:
      SetChannelVolume(p, ch, static_cast<std::uint8_t>(std::max(c.volume - x, 0)));
      break;
    case kPatternDelay:
      // The row's own turn counts too, so x = 2 stores 3. A delay already running is not started
      // anew.
      if (p.song.patternDelayRunning == 0) p.song.patternDelay = static_cast<std::uint8_t>(x + 1);
      break;
    case kInvertLoop:
      c.invertLoopSpeed = x;
      UpdateInvertLoop(c);
      break;
    default:
      break;  // E0x and E8x do nothing; E9x, ECx and EDx act on the later ticks
  }
}

void RunRowEffects(ModulePlayer& p, std::size_t ch) {
  ChannelState& c = p.channels[ch];
  const std::uint8_t parameter = CellParameter(c);
  switch (CellEffect(c)) {
    case kTonePortamento:
      if (parameter != 0) c.portamentoSpeed = parameter;
      break;
    case kVibrato:
      // Each nibble has its own memory: 0x40 sets the speed to 4 and keeps the earlier depth.
      if ((parameter >> 4) != 0) c.vibratoSpeed = parameter >> 4;
      if ((parameter & 0x0F) != 0) c.vibratoDepth = parameter & 0x0F;
      break;
    case kTremolo:
      if ((parameter >> 4) != 0) c.tremoloSpeed = parameter >> 4;
      if ((parameter & 0x0F) != 0) c.tremoloDepth = parameter & 0x0F;
      break;
    case kPositionJump:
      PositionJump(p.song, parameter);
      break;
    case kSetVolume:
      SetChannelVolume(p, ch, std::min<std::uint8_t>(parameter, 64));
      break;
    case kPatternBreak:
      PatternBreak(p.song, parameter);
      break;
    case kExtended:
      ExtendedRowEffect(p, ch, parameter);
      break;
    case kSetSpeed:
      SetSpeed(p.song, parameter);
      break;
    default:
      break;
  }
}

}  // namespace

void UpdateInvertLoop(ChannelState& c) {
  if (c.invertLoopSpeed == 0) return;
  c.invertLoopCounter =
      static_cast<std::uint8_t>(c.invertLoopCounter + kInvertLoopTable[c.invertLoopSpeed]);
  // Reaching 128 sets the count back to zero.
  if ((c.invertLoopCounter & 0x80) != 0) c.invertLoopCounter = 0;
}

void ProcessCell(ModulePlayer& p, std::size_t ch, const std::uint8_t* cell) {
  ChannelState& c = p.channels[ch];
  // Must be found out before the copy below overwrites the old cell.
  const bool previousEmpty =
      std::all_of(c.cell.begin(), c.cell.end(), [](auto b) { return b == 0; });
  std::copy_n(cell, c.cell.size(), c.cell.begin());
  if (previousEmpty) SetVoicePeriod(p, ch, c.period);
  const std::uint8_t n = CellSample(c);
  if (n != 0) TakeSample(p, ch, n);
  // Kept before StartNote, which applies it; a parameter of 0 reuses the last offset.
  if (CellEffect(c) == kSampleOffset && CellParameter(c) != 0) c.sampleOffset = CellParameter(c);
  const std::uint16_t period = CellPeriod(c);
  if (period != 0) StartNote(p, ch, period);
  RunRowEffects(p, ch);
}

}  // namespace lector::music
