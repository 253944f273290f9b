// The two halves of a channel's work in the music tick: the cell read on a row's first tick with
// its row effects, and the effects of the ticks between rows.
#pragma once

#include <cstdint>

#include "music/module_player.h"

namespace lector::music {

// Effect numbers and the extended effects of effect E.
constexpr std::uint8_t kArpeggio = 0x0, kPortamentoUp = 0x1, kPortamentoDown = 0x2,
                       kTonePortamento = 0x3, kVibrato = 0x4, kToneVolumeSlide = 0x5,
                       kVibratoVolumeSlide = 0x6, kTremolo = 0x7, kSampleOffset = 0x9,
                       kVolumeSlide = 0xA, kPositionJump = 0xB, kSetVolume = 0xC,
                       kPatternBreak = 0xD, kExtended = 0xE, kSetSpeed = 0xF;
constexpr std::uint8_t kFineSlideUp = 0x1, kFineSlideDown = 0x2, kGlissando = 0x3,
                       kVibratoWave = 0x4, kSetFinetune = 0x5, kPatternLoop = 0x6,
                       kTremoloWave = 0x7, kRetrigger = 0x9, kFineVolumeUp = 0xA,
                       kFineVolumeDown = 0xB, kNoteCut = 0xC, kNoteDelay = 0xD, kPatternDelay = 0xE,
                       kInvertLoop = 0xF;

inline std::uint8_t CellEffect(const ChannelState& c) {
  return c.cell[2] & 0x0F;
}
inline std::uint8_t CellParameter(const ChannelState& c) {
  return c.cell[3];
}
inline std::uint8_t CellSample(const ChannelState& c) {
  return static_cast<std::uint8_t>((c.cell[0] & 0x10) | c.cell[2] >> 4);
}
inline std::uint16_t CellPeriod(const ChannelState& c) {
  return static_cast<std::uint16_t>((c.cell[0] & 0x0F) << 8 | c.cell[1]);
}

// Tick 0 of a row: takes the cell, starts its note and runs its row effects.
void ProcessCell(ModulePlayer& p, std::size_t ch, const std::uint8_t* cell);
// Ticks 1..speed − 1, and tick 0 while a pattern delay holds the row.
void RunTickEffects(ModulePlayer& p, std::size_t ch);
// The invert-loop effect's count; it changes no sample data, so it is not heard.
void UpdateInvertLoop(ChannelState& c);

}  // namespace lector::music
