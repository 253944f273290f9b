// Machine time of the stand-in PC.
//
// Every service charges an emulated cost to the machine clock; the clock is the only time the
// programs see. A host that shows the machine in real time watches the clock through `sync`:
// whenever machine time passes `nextSync` the host is called and may present a frame and sleep
// until real time has caught up. Headless hosts leave `sync` empty and never sleep.
#pragma once

#include <cstdint>
#include <functional>

namespace lector {

enum class Speed { period, max };

struct Timing {
  std::int64_t now = 0;  // nanoseconds of machine time since power-on
  Speed speed = Speed::period;
  std::int64_t nextSync = 0;
  std::function<void()> sync;  // set by the host; it moves nextSync on
};

// Charges a cost that every machine speed pays (clock reads, idle passes, loops, file reads).
inline void Charge(Timing& t, std::int64_t ns) {
  t.now += ns;
  if (t.sync && t.now >= t.nextSync) t.sync();
}

// Charges a drawing cost; `--speed max` makes drawing free.
inline void ChargeDrawing(Timing& t, std::int64_t ns) {
  if (t.speed == Speed::max) return;
  Charge(t, ns);
}

}  // namespace lector
