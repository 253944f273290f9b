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

void Step(Stepper& s) {
  s.nextNs += s.stepNs;
  s.acc += s.stepRem;
  if (s.acc >= s.den) {
    s.acc -= s.den;
    ++s.nextNs;
  }
}

constexpr std::uint8_t kTimerLine = 0x01;

// Marks the interrupt side busy while a routine runs, also when it leaves by an exception; the
// routines it replaced meanwhile go once it has returned.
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
void TimerInterrupt(Machine& m) {
  SoundHardware& hw = m.sound;
  hw.biosTimer.clocksSinceTick += hw.timer.channels[0].divisor;
  if ((hw.pic.mask & kTimerLine) || hw.pic.timerInService || !hw.timerVector) return;
  hw.pic.timerInService = true;
  const InterruptRoutine& routine = *hw.timerVector;
  const InInterrupt busy(m);
  if (routine) routine(m);
}

constexpr std::size_t kBlockFrames = 4096;  // a block is handed over when it holds this many

bool FixedFrames(const SoundHardware& hw) {
  return hw.biosVector && hw.clock.sink;
}

void HandOver(AudioClock& c) {
  if (c.block.empty()) return;
  if (c.sink) c.sink(c.block, c.blockRateHz, c.blockTimerRate);
  c.block.clear();
}

// Hands over the block made so far and starts one of this rate.
void StartBlock(AudioClock& c, int rateHz, bool timerRate) {
  HandOver(c);
  c.block.reserve(kBlockFrames);
  c.blockRateHz = rateHz;
  c.blockTimerRate = timerRate;
}

void Emit(AudioClock& c, const Frame& f, int rateHz, bool timerRate) {
  if (rateHz != c.blockRateHz || timerRate != c.blockTimerRate || c.block.size() == kBlockFrames)
    StartBlock(c, rateHz, timerRate);
  c.block.push_back(f);
}

int Clamp(int v) {
  return std::clamp(v, 0, 255);
}

// The output sample of the devices' levels now; marks them as not written since.
Frame MixLevels(SoundHardware& hw) {
  int left = 0, right = 0;
  const auto both = [&](std::uint8_t level) {
    left += level - 128;
    right += level - 128;
  };
  if (std::uint8_t level = 0; SpeakerMaySound(hw) && SpeakerLevel(hw, level)) both(level);
  if (SoundBlaster* sb = hw.soundBlaster.get(); sb && sb->fed) {
    if (sb->speakerOn) both(sb->level);
    sb->fed = false;
  }
  const std::size_t ports = hw.printerPorts.size();
  const auto dacFed = [&hw, ports](std::size_t i) {
    return i < ports && hw.printerPorts[i]->fed &&
           hw.printerPorts[i]->config.attachment == PrinterAttachment::dac;
  };
  const bool pair = dacFed(1) && dacFed(0);
  for (std::size_t i = 0; i < ports; ++i) {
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

// Runs the interrupts and samples due up to `untilNs` of the audio clock, in time order.
void AdvanceTo(Machine& m, std::int64_t untilNs) {
  SoundHardware& hw = m.sound;
  AudioClock& c = hw.clock;
  for (;;) {
    const std::int64_t frameDue = FixedFrames(hw) ? c.fixed.nextNs : kNever;
    const bool timer = c.timer.nextNs <= frameDue;
    if ((timer ? c.timer.nextNs : frameDue) > untilNs) break;
    if (timer) {
      c.nowNs = c.timer.nextNs;
      Step(c.timer);
      TimerInterrupt(m);
      // A program's routine makes one sample an interrupt; the BIOS's makes none.
      if (hw.biosVector || !c.sink) continue;
    } else {
      c.nowNs = frameDue;
      Step(c.fixed);
    }
    Emit(c, MixLevels(hw), timer ? c.timerRateHz : kFixedFrameRate, timer);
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
