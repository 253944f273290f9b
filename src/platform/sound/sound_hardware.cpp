// Installing the sound hardware of a configuration on the machine.
#include "platform/machine.h"
#include "platform/sound/sound_devices.h"

namespace lector::sound {

// Rebuilds the port mappings and devices under the sound lock, and can be called again to change
// the configuration. The old handles go first, because the bus routes point into the devices freed
// next. Each device gets its configuration before it is mapped, as mapping reads its base port.
// Printer ports past the third are dropped, from the bus and the BIOS list alike. A timer vector
// already set and a count already loaded into channel 2 are kept.
void InstallSoundHardware(Machine& m, const SoundConfig& config) {
  const std::lock_guard guard(m.sound.lock);
  SoundHardware& hw = m.sound;
  hw.clock.mix.stale = true;
  hw.ports.clear();
  hw.printerPorts.clear();
  hw.soundBlaster.reset();
  hw.ports.push_back(MapInterruptController(hw));
  hw.ports.push_back(MapIntervalTimer(hw));
  hw.ports.push_back(MapSpeaker(hw));
  m.bios.printerPorts.clear();
  for (const PrinterPortConfig& p : config.printerPorts) {
    if (hw.printerPorts.size() == 3) break;
    hw.printerPorts.push_back(std::make_unique<PrinterPort>());
    hw.printerPorts.back()->config = p;
    hw.ports.push_back(MapPrinterPort(hw, *hw.printerPorts.back()));
    m.bios.printerPorts.push_back(p.base);
  }
  if (config.soundBlaster) {
    hw.soundBlaster = std::make_unique<SoundBlaster>();
    hw.soundBlaster->base = *config.soundBlaster;
    hw.ports.push_back(MapSoundBlaster(hw, *hw.soundBlaster));
  }
  if (!hw.timerVector) hw.timerVector = std::make_unique<const InterruptRoutine>(&BiosTimerTick);
  // The BIOS leaves channel 2 set up for its beep.
  TimerChannel& beep = hw.timer.channels[2];
  if (!beep.loaded) {
    beep.divisor = 0x533;
    beep.loaded = true;
  }
}

}  // namespace lector::sound
