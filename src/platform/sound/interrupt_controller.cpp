// The interrupt controller's ports, vector 8, the BIOS tick routine and the delivery of one timer
// interrupt.
#include "platform/machine.h"
#include "platform/sound/sound_devices.h"

namespace lector::sound {
namespace {

constexpr std::uint8_t kTimerLine = 0x01;
constexpr std::uint8_t kNonSpecificEoi = 0x20;
constexpr std::uint8_t kTimerEoi = 0x60;  // specific end of interrupt for line 0

// Marks the interrupt side busy while a routine runs, also when it leaves by an exception.
struct InInterrupt {
  explicit InInterrupt(AudioClock& c) : clock(c) { clock.inInterrupt = true; }
  ~InInterrupt() { clock.inInterrupt = false; }
  InInterrupt(const InInterrupt&) = delete;
  InInterrupt& operator=(const InInterrupt&) = delete;
  AudioClock& clock;
};

}  // namespace

PortHandle MapInterruptController(SoundHardware& hw) {
  PortDevice d;
  d.in = [&hw](std::uint16_t offset) -> std::uint8_t {
    return offset == 1 ? hw.pic.mask : static_cast<std::uint8_t>(hw.pic.timerInService);
  };
  d.out = [&hw](std::uint16_t offset, std::uint8_t value) {
    if (offset == 1) {
      hw.pic.mask = value;
    } else if (value == kNonSpecificEoi || value == kTimerEoi) {
      hw.pic.timerInService = false;
    }
  };
  return MapPorts(hw.bus, 0x20, 2, std::move(d));
}

void BiosTimerTick(Machine& m) {
  BiosTimerState& b = m.sound.biosTimer;
  b.ticks = (b.ticks + 1) % kTicksPerDay;
  b.driftClocks += std::int64_t{kBiosDivisor} - b.clocksSinceTick;
  b.clocksSinceTick = 0;
  BusOut(m.sound.bus, 0x20, kNonSpecificEoi);
}

bool IsBiosTimerRoutine(const InterruptRoutine& r) {
  using Plain = void (*)(Machine&);
  const Plain* p = r.target<Plain>();
  return p && *p == &BiosTimerTick;
}

InterruptRoutine GetTimerVector(Machine& m) {
  const std::lock_guard guard(m.sound.lock);
  return *m.sound.timerVector;
}

void SetTimerVector(Machine& m, InterruptRoutine routine) {
  const std::lock_guard guard(m.sound.lock);
  RunDueInterrupts(m);
  SoundHardware& hw = m.sound;
  const bool bios = IsBiosTimerRoutine(routine);
  hw.timerVector = std::make_shared<const InterruptRoutine>(std::move(routine));
  if (bios != hw.biosVector) {
    hw.biosVector = bios;
    RestartFixedFrames(hw);
  }
}

std::uint32_t BiosTickCount(const Machine& m) {
  return m.sound.biosTimer.ticks;
}

std::int64_t BiosClockDriftNs(const Machine& m) {
  return m.sound.biosTimer.driftClocks * 1'000'000'000 / kTimerClockHz;
}

void TimerInterrupt(Machine& m) {
  SoundHardware& hw = m.sound;
  hw.biosTimer.clocksSinceTick += hw.timer.channels[0].divisor;
  if ((hw.pic.mask & kTimerLine) || hw.pic.timerInService || !hw.timerVector) return;
  hw.pic.timerInService = true;
  const std::shared_ptr<const InterruptRoutine> routine = hw.timerVector;  // it may replace itself
  const InInterrupt busy(hw.clock);
  if (*routine) (*routine)(m);
}

}  // namespace lector::sound
