// Fuzz target: the module loader, and a second of play of what it accepts through one sound
// device; the first byte chooses the device (entries a..p, so every device kind the detected
// hardware offers), the rest is the module file.
#include "fuzz/fuzz_target.h"
#include "music/module_load.h"
#include "music/module_player.h"
#include "music/sound_output.h"
#include "platform/sound/audio_clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lector;
  if (size < 1) return -1;
  fuzz::WriteScratchFile("tune.mod", {data + 1, size - 1});
  const std::string file = (fuzz::ScratchFolder() / "tune.mod").string();
  Machine machine;
  music::ModulePlayer player;
  music::DetectSoundHardware(machine, player);
  std::uint16_t device = 0;
  music::SelectSoundDevice(player, static_cast<char>('a' + data[0] % music::kSoundDevices), device);
  if (music::PlayModule(machine, player, static_cast<std::uint8_t>(device), 13000, false,
                        music::kEndRepeat, file) == music::kPlaying) {
    Charge(machine.timing, 1'000'000'000);
    sound::RunDueInterrupts(machine);
    music::StopMusic(machine, player);
  }
  return 0;
}
