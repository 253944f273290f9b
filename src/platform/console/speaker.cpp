// The speaker's tones (Sound, NoSound) with their log, and Delay. Sound and NoSound program the
// speaker as the classic Crt unit does: timer channel 2 as a square wave, the gate at port 0x61.
#include <algorithm>

#include "platform/machine.h"

namespace lector::console {

namespace {

constexpr std::int64_t kMsNs = 1'000'000;

// Ends the tone sounding now and logs it with its length in machine milliseconds.
void EndTone(Machine& m) {
  Console& c = m.console;
  if (c.speakerHz == 0) return;
  c.tones.push_back({c.speakerHz, (m.timing.now - c.speakerSince + kMsNs / 2) / kMsNs,
                     c.speakerSince, m.timing.now});
  c.speakerHz = 0;
}

}  // namespace

void Sound(Machine& m, int hz) {
  if (hz <= 0) {
    NoSound(m);
    return;
  }
  if (hz == m.console.speakerHz) return;
  EndTone(m);
  const auto divisor = static_cast<std::uint32_t>(sound::kTimerClockHz / hz);
  sound::PortOut(m, 0x43, 0xB6);
  sound::PortOut(m, 0x42, static_cast<std::uint8_t>(divisor & 0xFF));
  sound::PortOut(m, 0x42, static_cast<std::uint8_t>(divisor >> 8 & 0xFF));
  sound::PortOut(m, 0x61, sound::PortIn(m, 0x61) | 0x03);
  m.console.speakerHz = hz;
  m.console.speakerSince = m.timing.now;
}

void NoSound(Machine& m) {
  sound::PortOut(m, 0x61, sound::PortIn(m, 0x61) & 0xFC);
  EndTone(m);
}

void Delay(Machine& m, int ms) {
  for (std::int64_t left = std::int64_t{std::max(ms, 0)} * kMsNs; left > 0;) {
    const std::int64_t step = std::min(left, kMsNs);
    IdlePoint(m, IdleKind::pause, step);
    left -= step;
  }
}

}  // namespace lector::console
