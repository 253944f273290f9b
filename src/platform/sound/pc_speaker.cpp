// The speaker gate at port 0x61 and the speaker's level from timer channel 2.
#include <algorithm>
#include <cmath>

#include "platform/sound/sound_devices.h"

namespace lector::sound {
namespace {

// Turns the gate byte at port 0x61 and the state of timer channel 2 into one unsigned 8-bit level,
// computed afresh from the clock at each call.
constexpr std::uint8_t kSquareHigh = 128 + 64;
constexpr std::uint8_t kSquareLow = 128 - 64;

std::uint8_t GateIn(SoundHardware& hw, std::uint16_t) {
  return hw.speaker.port61;
}

void GateOut(SoundHardware& hw, std::uint16_t, std::uint8_t value) {
  // Rewriting the same byte keeps the mix's terms, while a change of any bit marks them stale.
  if (hw.speaker.port61 != value) hw.clock.mix.stale = true;
  hw.speaker.port61 = value;
}

}  // namespace

PortHandle MapSpeaker(SoundHardware& hw) {
  return MapPorts(hw.bus, 0x61, 1, DevicePorts<SoundHardware, GateIn, GateOut>(hw));
}

bool SpeakerLevel(const SoundHardware& hw, std::uint8_t& level) {
  if (!SpeakerMaySound(hw)) return false;
  const TimerChannel& c = hw.timer.channels[2];
  if (c.mode == 3) {
    const double clocks = static_cast<double>(hw.clock.nowNs - c.loadedAtNs) * kTimerClockHz / 1e9;
    const double phase = std::fmod(std::max(clocks, 0.0), static_cast<double>(c.divisor));
    level = phase < c.divisor / 2.0 ? kSquareHigh : kSquareLow;
    return true;
  }
  if (c.mode == 0) {
    const std::uint32_t period = hw.timer.channels[0].divisor;
    const std::uint32_t low = std::min(c.divisor, period);
    // In mode 0 the level is the high share of channel 0's period, rounded: period 120 and count
    // 30 give (255 * 90 + 60) / 120 = 191. The clamp on low keeps the unsigned subtraction from
    // wrapping.
    level = static_cast<std::uint8_t>((255 * (period - low) + period / 2) / period);
    return true;
  }
  return false;
}

}  // namespace lector::sound
