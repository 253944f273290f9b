// The sound output's state while a module plays: the device, the handler built for it, what was
// saved of the timer interrupt, and the countdowns of the sample handler.
#pragma once

#include <cstdint>
#include <functional>

namespace lector::music {

struct SoundOutputState {
  std::uint8_t device = 255;
  std::uint32_t biosCountdown = 0;
  std::uint16_t musicCountdown = 0;
};

}  // namespace lector::music
