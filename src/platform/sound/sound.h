// The sound hardware of the stand-in PC: the port bus with the timer, the interrupt controller,
// the speaker, the printer ports and their DACs, the Sound Blaster, and the audio clock that
// runs the timer interrupt.
//
// Ports: 0x20/0x21 interrupt controller, 0x40..0x43 interval timer, 0x61 speaker gate, each
// printer port's base..base + 2, the Sound Blaster's base..base + 0xF. `InstallSoundHardware`
// maps them from the configuration (the host options --lpt and --sb) and fills the BIOS list of
// printer ports. One recursive lock guards all of it: port accesses, vector changes and the
// interrupt side take it.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/sound/audio_clock.h"
#include "platform/sound/interrupts.h"
#include "platform/sound/interval_timer.h"
#include "platform/sound/port_bus.h"
#include "platform/sound/printer_port.h"
#include "platform/sound/sound_blaster.h"
#include "platform/sound/speaker.h"

namespace lector::sound {

struct SoundConfig {
  std::vector<PrinterPortConfig> printerPorts{{}};    // LPT1.., at most 3; default one at 0x378
  std::optional<std::uint16_t> soundBlaster = 0x220;  // nothing: no Sound Blaster
};

struct SoundHardware {
  std::recursive_mutex lock;
  PortBus bus;  // before the devices, whose handles unmap from it
  IntervalTimer timer;
  InterruptController pic;
  Speaker speaker;
  std::vector<std::unique_ptr<PrinterPort>> printerPorts;
  std::unique_ptr<SoundBlaster> soundBlaster;
  std::unique_ptr<const InterruptRoutine> timerVector;
  std::vector<std::unique_ptr<const InterruptRoutine>> replacedVectors;  // by the running routine
  bool biosVector = true;  // vector 8 holds the BIOS routine
  BiosTimerState biosTimer;
  AudioClock clock;
  std::vector<PortHandle> ports;  // last: unmapped first
};

// Maps the devices of the configuration onto the bus, replacing what was there, and sets the
// BIOS printer-port list.
void InstallSoundHardware(Machine& m, const SoundConfig& config);

}  // namespace lector::sound
