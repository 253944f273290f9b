// Periods: finding notes in the period table and turning a period into the voice's step.
#pragma once

#include <cstdint>

#include "music/module_player.h"

namespace lector::music {

// The bounds that the period slides keep a note within.
constexpr int kHighestPeriod = 856;
constexpr int kLowestPeriod = 113;

// The place of the first entry ≤ period in the finetune's row; the last place when none is.
std::size_t NoteIndex(std::uint8_t finetune, std::uint16_t period);
// The period of note `index` (clamped to the row) in the finetune's row.
std::uint16_t NotePeriod(std::uint8_t finetune, std::size_t index);
// The target of a tone portamento to the cell's period in the sample's finetune row.
std::uint16_t PortamentoTarget(std::uint8_t finetune, std::uint16_t period);
// step numerator div period, an 8.8 fixed-point advance per output sample; 0 for period 0.
std::uint16_t StepForPeriod(const SongState& song, std::uint16_t period);

}  // namespace lector::music
