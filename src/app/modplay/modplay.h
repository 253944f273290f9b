// modplay: plays a module file through the player engine and a device of the stand-in PC, on
// the host's audio device or into a WAV file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/sound/sound.h"

namespace lector::modplay {

struct ModplayOptions {
  std::filesystem::path file;  // a host path
  char device = 'h';
  std::uint16_t rate = 22000;
  std::optional<double> seconds;  // nothing: once through the song
  bool trace = false;
  std::filesystem::path wav;  // empty: play on the audio device
  sound::SoundConfig hardware;
};

enum class Action { play, help, version };

struct ModplayArguments {
  Action action = Action::play;
  ModplayOptions options;
  std::string error;  // empty when the arguments were good
};

// modplay's options (the file, --device, --rate, --seconds, --trace, --wav, --lpt, --sb, --help,
// --version); anything else is an error.
ModplayArguments ParseModplayArguments(const std::vector<std::string>& args);

// The program run on the machine: returns 0 when the song played (or was asked to end), 1 when
// the file cannot be read or the device is not present, 4 when the module does not fit in memory.
int PlayOnMachine(Machine& m, const ModplayOptions& options);

// Sets up the machine and the host (headless on virtual time with --wav, otherwise the audio-only
// host in real time), plays, and writes the WAV file. Returns the exit code: PlayOnMachine's, or
// 1 when there is no audio device or the WAV file cannot be written.
int RunModplay(const ModplayOptions& options);

}  // namespace lector::modplay
