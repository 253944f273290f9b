// The audio clock: timer interrupts and output samples on machine time or on the host's audio.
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

void Step(Stepper& s) {
  s.nextNs += s.stepNs;
  s.acc += s.stepRem;
  if (s.acc >= s.den) {
    s.acc -= s.den;
    ++s.nextNs;
  }
}

bool FixedFrames(const SoundHardware& hw) {
  return hw.biosVector && hw.clock.sink;
}

// Runs the interrupts and samples due up to `untilNs` of the audio clock, in time order.
void AdvanceTo(Machine& m, std::int64_t untilNs) {
  SoundHardware& hw = m.sound;
  AudioClock& c = hw.clock;
  for (;;) {
    const std::int64_t frameDue = FixedFrames(hw) ? c.fixed.nextNs : kNever;
    const std::int64_t due = std::min(c.timer.nextNs, frameDue);
    if (due > untilNs) break;
    c.nowNs = due;
    if (c.timer.nextNs <= frameDue) {
      Step(c.timer);
      TimerInterrupt(m);
      if (!hw.biosVector && c.sink)
        c.sink(TakeFrame(m), TimerRateHz(hw.timer.channels[0].divisor), true);
    } else {
      Step(c.fixed);
      c.sink(TakeFrame(m), kFixedFrameRate, false);
    }
  }
  c.nowNs = std::max(c.nowNs, untilNs);
}

int Clamp(int v) {
  return std::clamp(v, 0, 255);
}

}  // namespace

void RestartTimerClock(SoundHardware& hw) {
  Start(hw.clock.timer, hw.clock.nowNs, hw.timer.channels[0].divisor, kTimerClockHz);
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
  SoundHardware& hw = m.sound;
  int left = 0, right = 0;
  const auto both = [&](std::uint8_t level) {
    left += level - 128;
    right += level - 128;
  };
  if (std::uint8_t level = 0; SpeakerLevel(hw, level)) both(level);
  if (SoundBlaster* sb = hw.soundBlaster.get(); sb && sb->fed) {
    if (sb->speakerOn) both(sb->level);
    sb->fed = false;
  }
  const auto dacFed = [&hw](std::size_t i) {
    return i < hw.printerPorts.size() && hw.printerPorts[i]->fed &&
           hw.printerPorts[i]->config.attachment == PrinterAttachment::dac;
  };
  const bool pair = dacFed(0) && dacFed(1);
  for (std::size_t i = 0; i < hw.printerPorts.size(); ++i) {
    PrinterPort& p = *hw.printerPorts[i];
    if (!p.fed) continue;
    p.fed = false;
    switch (p.config.attachment) {
      case PrinterAttachment::dac:
        if (pair && i == 0) {
          left += p.data - 128;
        } else if (pair && i == 1) {
          right += p.data - 128;
        } else {
          both(p.data);
        }
        break;
      case PrinterAttachment::stereoOn1:
        left += p.left - 128;
        right += p.right - 128;
        break;
      case PrinterAttachment::soundSource:
        both(p.sourceLevel);
        break;
    }
  }
  return {static_cast<std::uint8_t>(Clamp(128 + left)),
          static_cast<std::uint8_t>(Clamp(128 + right))};
}

}  // namespace lector::sound
