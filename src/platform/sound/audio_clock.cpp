// The audio clock: timer interrupts and their delivery through the interrupt controller, and
// output samples, on machine time or on the host's audio.
#include "platform/sound/audio_clock.h"

#include <algorithm>
#include <limits>

#include "platform/machine.h"
#include "platform/sound/sound_devices.h"

namespace lector::sound {
namespace {

constexpr std::int64_t kSecondNs = 1'000'000'000;
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

// A stepper that steps by period / rate seconds, starting one step after `fromNs`.
void Start(Stepper& s, std::int64_t fromNs, std::int64_t period, std::int64_t rate) {
  s.stepNs = period * kSecondNs / rate;
  s.stepRem = period * kSecondNs % rate;
  s.den = rate;
  s.acc = 0;
  s.nextNs = fromNs + s.stepNs;
}

// Without a branch: whether the remainder carries follows no pattern a predictor learns.
void Step(Stepper& s) {
  s.acc += s.stepRem;
  const std::int64_t carry = s.acc >= s.den;
  s.acc -= carry * s.den;
  s.nextNs += s.stepNs + carry;
}

constexpr std::uint8_t kTimerLine = 0x01;

// Marks the interrupt side busy while it runs interrupts, also when a routine leaves by an
// exception; the routines replaced meanwhile go once it has returned.
struct InInterrupt {
  explicit InInterrupt(Machine& m) : hw(m.sound), outer(interruptSide) {
    hw.clock.inInterrupt = true;
    interruptSide = {&m, &hw.bus};
  }
  ~InInterrupt() {
    interruptSide = outer;
    hw.clock.inInterrupt = false;
    hw.replacedVectors.clear();
  }
  InInterrupt(const InInterrupt&) = delete;
  InInterrupt& operator=(const InInterrupt&) = delete;
  SoundHardware& hw;
  InterruptSide outer;
};

// One timer interrupt: the controller lets it through to vector 8 or holds it.
inline void TimerInterrupt(Machine& m) {
  SoundHardware& hw = m.sound;
  hw.biosTimer.clocksSinceTick += hw.timer.channels[0].divisor;
  if ((hw.pic.mask & kTimerLine) || hw.pic.timerInService || !hw.timerVector) return;
  hw.pic.timerInService = true;
  const InterruptRoutine& routine = *hw.timerVector;
  if (routine) routine(m);
}

bool FixedFrames(const SoundHardware& hw) {
  return hw.biosVector && hw.clock.sink;
}

void HandOver(AudioClock& c) {
  if (c.blockSize == 0) return;
  if (c.sink) c.sink(std::span(c.block.data(), c.blockSize), c.blockRateHz, c.blockTimerRate);
  c.blockSize = 0;
}

inline void Emit(AudioClock& c, const Frame& f, int rateHz, bool timerRate) {
  if (rateHz != c.blockRateHz || timerRate != c.blockTimerRate ||
      c.blockSize == AudioClock::kBlockFrames) {
    HandOver(c);
    c.blockRateHz = rateHz;
    c.blockTimerRate = timerRate;
  }
  c.block[c.blockSize++] = f;
}

int Clamp(int v) {
  return std::clamp(v, 0, 255);
}

// The terms of the devices written for the sample being gathered, and whether the speaker
// sounds.
[[gnu::noinline]] void MakeTerms(SoundHardware& hw) {
  OutputMix& mix = hw.clock.mix;
  mix.speaker = SpeakerMaySound(hw);
  mix.termCount = 0;
  const auto add = [&mix](const std::uint8_t& level, int left, int right) {
    mix.terms[mix.termCount++] = {&level, left, right};
  };
  if (const SoundBlaster* sb = hw.soundBlaster.get(); sb && Fed(mix, sb->fed) && sb->speakerOn)
    add(sb->level, 1, 1);
  const std::size_t ports = hw.printerPorts.size();
  const auto dacFed = [&](std::size_t i) {
    return i < ports && Fed(mix, hw.printerPorts[i]->fed) &&
           hw.printerPorts[i]->config.attachment == PrinterAttachment::dac;
  };
  const bool pair = dacFed(1) && dacFed(0);
  for (std::size_t i = 0; i < ports; ++i) {
    const PrinterPort& p = *hw.printerPorts[i];
    if (!Fed(mix, p.fed)) continue;
    switch (p.config.attachment) {
      case PrinterAttachment::dac:
        add(p.data, !pair || i != 1, !pair || i != 0);
        break;
      case PrinterAttachment::stereoOn1:
        add(p.left, 1, 0);
        add(p.right, 0, 1);
        break;
      case PrinterAttachment::soundSource:
        add(p.sourceLevel, 1, 1);
        break;
    }
  }
}

// The sum of the terms' levels now.
[[gnu::noinline]] Frame Sum(const SoundHardware& hw) {
  const OutputMix& mix = hw.clock.mix;
  int left = 0, right = 0;
  if (std::uint8_t level = 0; mix.speaker && SpeakerLevel(hw, level)) {
    left += level - 128;
    right += level - 128;
  }
  for (int i = 0; i < mix.termCount; ++i) {
    const MixTerm& t = mix.terms[i];
    const int level = *t.level - 128;
    left += level * t.left;
    right += level * t.right;
  }
  return {static_cast<std::uint8_t>(Clamp(128 + left)),
          static_cast<std::uint8_t>(Clamp(128 + right))};
}

// The output sample of the devices' levels now, from the kept terms and mix where they still
// hold (the speaker's square wave changes with time); starts gathering the next sample.
inline Frame MixLevels(SoundHardware& hw) {
  OutputMix& mix = hw.clock.mix;
  if (mix.stale || mix.fed != mix.fedBefore) [[unlikely]] {
    MakeTerms(hw);
    mix.changed = true;
  }
  const bool squareWave = mix.speaker && hw.timer.channels[2].mode == 3;
  if (mix.changed || squareWave) mix.frame = Sum(hw);
  mix.stale = false;
  mix.changed = false;
  mix.fedBefore = mix.fed;
  mix.fed = 0;
  ++mix.sample;
  return mix.frame;
}

// While a program's routine holds vector 8: its interrupts due up to `untilNs`, each with its
// sample, until the routine gives the vector back to the BIOS.
void RunProgramRoutine(Machine& m, std::int64_t untilNs) {
  SoundHardware& hw = m.sound;
  AudioClock& c = hw.clock;
  while (!hw.biosVector && c.timer.nextNs <= untilNs) {
    c.nowNs = c.timer.nextNs;
    Step(c.timer);
    TimerInterrupt(m);
    if (!hw.biosVector && c.sink) Emit(c, MixLevels(hw), c.timerRateHz, true);
  }
}

// Runs the interrupts and samples due up to `untilNs` of the audio clock, in time order.
void AdvanceTo(Machine& m, std::int64_t untilNs) {
  SoundHardware& hw = m.sound;
  AudioClock& c = hw.clock;
  const InInterrupt busy(m);
  for (;;) {
    RunProgramRoutine(m, untilNs);
    const std::int64_t frameDue = FixedFrames(hw) ? c.fixed.nextNs : kNever;
    const bool timer = c.timer.nextNs <= frameDue;
    if ((timer ? c.timer.nextNs : frameDue) > untilNs) break;
    if (timer) {
      c.nowNs = c.timer.nextNs;
      Step(c.timer);
      TimerInterrupt(m);
      // The BIOS's routine makes no samples of its own.
      continue;
    }
    c.nowNs = frameDue;
    Step(c.fixed);
    Emit(c, MixLevels(hw), kFixedFrameRate, false);
  }
  c.nowNs = std::max(c.nowNs, untilNs);
  HandOver(c);
}

}  // namespace

void RestartTimerClock(SoundHardware& hw) {
  Start(hw.clock.timer, hw.clock.nowNs, hw.timer.channels[0].divisor, kTimerClockHz);
  hw.clock.timerRateHz = TimerRateHz(hw.timer.channels[0].divisor);
}

void RestartFixedFrames(SoundHardware& hw) {
  Start(hw.clock.fixed, hw.clock.nowNs, 1, kFixedFrameRate);
}

void SetFrameSink(Machine& m, FrameSink sink) {
  const std::lock_guard guard(m.sound.lock);
  RunDueInterrupts(m);
  m.sound.clock.sink = std::move(sink);
  RestartFixedFrames(m.sound);
}

std::int64_t RunDueInterrupts(Machine& m) {
  AudioClock& c = m.sound.clock;
  const std::lock_guard guard(m.sound.lock);
  if (c.source != ClockSource::machine || c.inInterrupt) return kNever;
  AdvanceTo(m, m.timing.now);
  return std::min(c.timer.nextNs, FixedFrames(m.sound) ? c.fixed.nextNs : kNever);
}

void UseMachineClock(Machine& m) {
  {
    const std::lock_guard guard(m.sound.lock);
    m.sound.clock.source = ClockSource::machine;
    m.sound.clock.nowNs = m.timing.now;
    RestartTimerClock(m.sound);
    RestartFixedFrames(m.sound);
  }
  m.timing.sync = [&m] { m.timing.nextSync = RunDueInterrupts(m); };
  m.timing.nextSync = RunDueInterrupts(m);
}

void UseAudioClock(Machine& m) {
  const std::lock_guard guard(m.sound.lock);
  m.sound.clock.source = ClockSource::audio;
}

void AdvanceAudioClock(Machine& m, std::int64_t ns) {
  const std::lock_guard guard(m.sound.lock);
  if (m.sound.clock.source != ClockSource::audio) return;
  AdvanceTo(m, m.sound.clock.nowNs + ns);
}

Frame TakeFrame(Machine& m) {
  return MixLevels(m.sound);
}

}  // namespace lector::sound
