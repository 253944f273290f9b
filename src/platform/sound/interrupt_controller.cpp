// The interrupt controller's ports, vector 8 and the BIOS tick routine.
#include "platform/machine.h"
#include "platform/sound/sound_devices.h"

namespace lector::sound {

namespace {

constexpr std::uint8_t kNonSpecificEoi = 0x20;
constexpr std::uint8_t kTimerEoi = 0x60;  // specific end of interrupt for line 0

std::uint8_t ControllerIn(InterruptController& pic, std::uint16_t offset) {
  return offset == 1 ? pic.mask : static_cast<std::uint8_t>(pic.timerInService);
}

void ControllerOut(InterruptController& pic, std::uint16_t offset, std::uint8_t value) {
  if (offset == 1) {
    pic.mask = value;
  } else if (value == kNonSpecificEoi || value == kTimerEoi) {
    pic.timerInService = false;
  }
}

}  // namespace

PortHandle MapInterruptController(SoundHardware& hw) {
  return MapPorts(hw.bus, 0x20, 2,
                  DevicePorts<InterruptController, ControllerIn, ControllerOut>(hw.pic));
}

void BiosTimerTick(Machine& m) {
  BiosTimerState& b = m.sound.biosTimer;
  b.ticks = (b.ticks + 1) % kTicksPerDay;
  // TimerInterrupt has already added the period that just ended. With a divisor of 16384, chaining
  // here on every interrupt adds 65536 − 16384 = 49152 clocks of drift each time, while chaining
  // on every fourth adds none.
  b.driftClocks += std::int64_t{kBiosDivisor} - b.clocksSinceTick;
  b.clocksSinceTick = 0;
  // Until this write clears timerInService, TimerInterrupt holds back every later timer interrupt.
  BusOut(m.sound.bus, 0x20, kNonSpecificEoi);
}

bool IsBiosTimerRoutine(const InterruptRoutine& r) {
  using Plain = void (*)(Machine&);
  // The target is found only when the wrapper holds a plain function pointer, so a lambda that
  // merely calls BiosTimerTick counts as a program's routine.
  const Plain* p = r.target<Plain>();
  return p && *p == &BiosTimerTick;
}

InterruptRoutine GetTimerVector(Machine& m) {
  const std::lock_guard guard(m.sound.lock);
  return *m.sound.timerVector;
}

void SetTimerVector(Machine& m, InterruptRoutine routine) {
  const std::lock_guard guard(m.sound.lock);
  // On machine time, interrupts already due still go to the old routine. This takes the lock a
  // second time on the same thread, so the lock has to be recursive.
  RunDueInterrupts(m);
  SoundHardware& hw = m.sound;
  // Tested before the move below, which leaves `routine` unspecified.
  const bool bios = IsBiosTimerRoutine(routine);
  // A routine that replaces itself runs on: it is kept until the interrupt ends.
  if (hw.clock.inInterrupt) hw.replacedVectors.push_back(std::move(hw.timerVector));
  hw.timerVector = std::make_unique<const InterruptRoutine>(std::move(routine));
  if (bios != hw.biosVector) {
    hw.biosVector = bios;
    // The fixed-rate stepper stands still while a program's routine holds the vector; without a
    // restart, its overdue samples would all be made at once.
    RestartFixedFrames(hw);
  }
}

std::uint32_t BiosTickCount(const Machine& m) {
  return m.sound.biosTimer.ticks;
}

std::int64_t BiosClockDriftNs(const Machine& m) {
  return m.sound.biosTimer.driftClocks * 1'000'000'000 / kTimerClockHz;
}

}  // namespace lector::sound
