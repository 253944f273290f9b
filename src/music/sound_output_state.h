// The sound output's state while a module plays: the entry playing, the timer vector and the
// interrupt mask saved at the start.
#pragma once

#include <cstdint>

#include "platform/sound/interrupts.h"

namespace lector::music {

struct SoundOutputState {
  std::size_t entry = 0;  // the device table's entry that plays
  sound::InterruptRoutine savedVector;
  std::uint8_t savedMask = 0;
};

}  // namespace lector::music
