// The timer-interrupt routine that plays a module: it mixes the voices into one sample (two for
// stereo devices), writes it to the device, keeps the BIOS clock going and runs the music tick.
#pragma once

#include "music/module_player.h"
#include "platform/sound/interrupts.h"

namespace lector::music {

// Assembles the handler for the entry's device once, with its ports fixed in: the mixer (mono or
// stereo, normal or big-sample mode), the device's output piece and the common ending, which
// passes every samples-per-BIOS-tick'th interrupt on to `saved`.
sound::InterruptRoutine BuildSampleHandler(ModulePlayer& p, const SoundDeviceEntry& entry,
                                           sound::InterruptRoutine saved);

}  // namespace lector::music
