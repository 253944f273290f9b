// The speaker's tones (Sound, NoSound) with their log, and Delay.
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
  m.console.speakerHz = hz;
  m.console.speakerSince = m.timing.now;
}

void NoSound(Machine& m) {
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
