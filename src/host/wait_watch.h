// When a real-time host may block at an idle point instead of returning at once.
//
// Model: a program that waits for input with nothing to animate spins through input waits: it
// checks the keyboard, the mouse and maybe the clock, and passes the next input wait at once. A
// host may then block until the next event, bringing machine time up to the real time waited
// afterwards, so that the program's own counting of passes and its clock reads come out as if it
// had spun all along. Loops that animate or pause between their input checks (a drawing, a Delay,
// a busy-wait) keep their pace: they are never blocked, and their pauses sleep through the pace
// of real time instead.
#pragma once

#include <cstdint>

#include "host/screen_changes.h"
#include "platform/machine.h"

namespace lector::host {

// Machine time one pass of a wait loop may take between two input waits: a key check, a mouse
// read and a clock read, well under a Delay step.
constexpr std::int64_t kWaitLoopPassNs = 500'000;

// The longest a host blocks at once. The program looks again after each block, so a clock it
// waits for (the idle timeout, a cursor's blink) is seen late by at most this much.
constexpr std::int64_t kLongestBlockNs = 50'000'000;

struct WaitWatch {
  bool watched = false;  // an idle point has been watched
  IdleKind kind = IdleKind::pause;
  std::int64_t leftNs = 0;  // machine time when the program left that idle point
  ScreenVersion screen;     // the screen then
};

// At an idle point after the host took its input: true when the program only waits. That is, this
// is an input wait and so was the previous idle point, no input arrived, the screen did not change
// and no more than a wait loop's pass of machine time went by in between.
bool OnlyWaiting(const WaitWatch& watch, const Machine& m, IdleKind kind, bool inputArrived);

// The program leaves the idle point now.
void LeaveIdlePoint(WaitWatch& watch, const Machine& m, IdleKind kind);

}  // namespace lector::host
