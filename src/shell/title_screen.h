// The title screen that opens the book and returns after the idle time or Esc, the one-time
// measurement of the clock's speed, and the idle check of the command loop.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;

// Shows the title screen until a key or a click: returns the key's character, a space for a
// click, 0 for an extended key (whose scan code stays waiting).
std::uint8_t TitleScreen(Reader& reader);
// Counts the clock reads that fit in the second after the DOS clock's seconds are set to 0.
void MeasureClockSpeed(Reader& reader);
// Takes the idle reference time.
void TakeIdleReference(Reader& reader);
// True when more than `idleSeconds` have passed since the reference; the clock is read only
// every `clockPollsPerSecond` calls, and a new day renews the reference.
bool IdleCheck(Reader& reader);

}  // namespace lector
