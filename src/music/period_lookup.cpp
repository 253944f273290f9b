// Period table lookups and the period-to-step division.
#include "music/period_lookup.h"

#include <algorithm>

#include "music/period_table.h"

namespace lector::music {

// Converts between periods, places in a finetune row and voice steps. The search takes the first
// entry not above the period, so it relies on rows running from long periods to short.
std::size_t NoteIndex(std::uint8_t finetune, std::uint16_t period) {
  const PeriodRow& row = kPeriodTable[finetune & 0x0F];
  for (std::size_t i = 0; i < kNotesPerFinetune; ++i) {
    if (row[i] <= period) return i;
  }
  return kNotesPerFinetune - 1;
}

std::uint16_t NotePeriod(std::uint8_t finetune, std::size_t index) {
  return kPeriodTable[finetune & 0x0F][std::min(index, kNotesPerFinetune - 1)];
}

std::uint16_t PortamentoTarget(std::uint8_t finetune, std::uint16_t period) {
  std::size_t index = NoteIndex(finetune, period);
  if (finetune >= 8 && index > 0) --index;
  return NotePeriod(finetune, index);
}

std::uint16_t StepForPeriod(const SongState& song, std::uint16_t period) {
  if (period == 0) return 0;
  // Numerator 69888 and period 428 give 163, about 0.64 of a unit per output sample.
  return static_cast<std::uint16_t>(std::min<std::uint32_t>(song.stepNumerator / period, 0xFFFF));
}

}  // namespace lector::music
