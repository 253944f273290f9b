// The interrupt controller (mask at port 0x21, end-of-interrupt at port 0x20) and the timer
// interrupt's vector 8 with the BIOS's own tick routine behind it.
//
// Model: a vector is a C++ routine called with the machine. `GetTimerVector` and
// `SetTimerVector` save and replace it, as a program does with interrupt 8; a program's routine
// chains to the routine it saved by calling it. The controller delivers a timer interrupt only
// while mask bit 0 is clear and no timer interrupt is in service; the routine ends the service
// by writing 0x20 to port 0x20 (the BIOS routine does so itself). Masking is the lock between the
// program and the interrupt side: once a write that sets mask bit 0 returns, no timer routine
// runs until the bit is cleared again, so the program may then change the vector, the timer and
// the data the routine reads.
//
// A timer routine runs on the interrupt side: with the window host that is the audio thread. It
// may use the ports (PortIn, PortOut) and its own data, and nothing else of the machine.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace lector {
struct Machine;
}

namespace lector::sound {

using InterruptRoutine = std::function<void(Machine&)>;

struct InterruptController {
  std::uint8_t mask = 0xB8;  // the BIOS leaves the timer, keyboard, cascade and disk lines open
  bool timerInService = false;
};

// The BIOS tick count at 0040:006C and the DOS clock's drift. The BIOS counts one tick per call
// of its routine and the DOS clock advances by a tick's length (65536 timer clocks) at each; a
// program that calls the routine more or less often than every 65536 timer clocks makes the DOS
// clock run fast or slow, as on the PC, until the time is set again (SetTime).
struct BiosTimerState {
  std::atomic<std::uint32_t> ticks{0};       // since midnight, wrapping at 0x1800B0
  std::atomic<std::int64_t> driftClocks{0};  // DOS clock minus the host clock, in timer clocks
  std::int64_t clocksSinceTick = 0;          // timer clocks since the routine last ran
};

constexpr std::uint32_t kTicksPerDay = 0x1800B0;

// The routine vector 8 holds at power-on.
void BiosTimerTick(Machine& m);
bool IsBiosTimerRoutine(const InterruptRoutine& r);

InterruptRoutine GetTimerVector(Machine& m);
void SetTimerVector(Machine& m, InterruptRoutine routine);

// The BIOS tick count.
std::uint32_t BiosTickCount(const Machine& m);
// How far the DOS clock has drifted from the host clock through the BIOS ticks, in nanoseconds.
std::int64_t BiosClockDriftNs(const Machine& m);

}  // namespace lector::sound
