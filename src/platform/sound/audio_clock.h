// The interrupt side of the stand-in PC: the clock that fires timer interrupts at channel 0's
// rate and turns the devices' levels into output samples.
//
// Model: the audio clock advances either with machine time (headless hosts and tests: every
// interrupt that falls due runs when machine time passes it, at the next charge or port access)
// or with the host's audio device (the window host: its audio thread advances the clock by what
// it needs to play). Each timer interrupt runs vector 8 when the controller lets it through. While
// a program's routine holds vector 8, every timer interrupt ends with one output sample: the
// levels its devices hold then. While the BIOS routine holds it, samples are taken at the fixed
// rate kFixedFrameRate instead (the speaker's square wave, a DAC written now and then). A sample
// is the mix of the devices written since the previous sample (the speaker counts while its gate
// is open): each adds its level's distance from 128; DACs on printer ports 1 and 2 go to the left
// and the right when both sound, every other device to both sides.
//
// Samples reach the sink in blocks of one rate, in time order: each advance of the clock hands
// over what it made before it returns, so a sink sees every sample up to the clock's time.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/sound/output_mix.h"

namespace lector {
struct Machine;
}

namespace lector::sound {

constexpr int kFixedFrameRate = 22050;

// Receives output samples, a block of one rate at a time, with the rate they come at; `timerRate`
// tells samples of a program's timer routine (rate = channel 0's rate) from fixed-rate ones.
using FrameSink = std::function<void(std::span<const Frame> frames, int rateHz, bool timerRate)>;

enum class ClockSource { machine, audio };

// A point in time that steps by numerator / denominator nanoseconds exactly.
struct Stepper {
  std::int64_t nextNs = 0;
  std::int64_t stepNs = 1, stepRem = 0, den = 1, acc = 0;
};

struct AudioClock {
  ClockSource source = ClockSource::machine;
  std::int64_t nowNs = 0;  // where the interrupt side has got to
  Stepper timer;           // the next channel 0 interrupt
  int timerRateHz = 0;     // channel 0's rate, as TimerRateHz gives it
  Stepper fixed;           // the next fixed-rate sample
  OutputMix mix;           // the devices' levels mixed, kept between samples
  FrameSink sink;
  // Samples made and not yet handed to the sink, all of one rate: the first blockSize of block.
  static constexpr std::size_t kBlockFrames = 4096;
  std::array<Frame, kBlockFrames> block;
  std::size_t blockSize = 0;
  int blockRateHz = 0;
  bool blockTimerRate = false;
  bool inInterrupt = false;
};

// Sets where output samples go (empty: nowhere, and no fixed-rate samples are made).
void SetFrameSink(Machine& m, FrameSink sink);

// Machine time drives the interrupts: installs the machine's timing sync (headless hosts and
// tests; the window host keeps its own sync and uses the audio clock).
void UseMachineClock(Machine& m);
// Runs every interrupt and sample due by machine time now; returns when the next falls due.
// Does nothing (and returns the far future) when the audio clock is driven by the host's audio.
std::int64_t RunDueInterrupts(Machine& m);

// The window host's audio thread: the audio clock follows the audio device from now on.
void UseAudioClock(Machine& m);
// Advances the audio clock by ns, running the interrupts and making the samples due.
void AdvanceAudioClock(Machine& m, std::int64_t ns);

// The output sample of the levels now; marks the devices as not written since.
Frame TakeFrame(Machine& m);

}  // namespace lector::sound
