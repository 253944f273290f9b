// modplay: plays a module file through the player engine and a device of the stand-in PC.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace lector::modplay {

struct ModplayOptions {
  std::string file;
  char device = 'h';
  std::uint16_t rate = 22000;
  std::optional<double> seconds;  // nothing: once through the song
  bool trace = false;
};

struct SplitArguments {
  ModplayOptions options;
  std::vector<std::string> hostArguments;  // for the host runner, with --headless for --wav
  std::string error;
};

// Takes modplay's own options (--device, --rate, --seconds, --trace and the file) out of the
// arguments and leaves the host's.
SplitArguments SplitModplayArguments(const std::vector<std::string>& args);

// The program run on the machine: returns 0 when the song played, 1 when the file cannot be
// read or the device is not present, 4 when the module does not fit in memory.
int PlayOnMachine(Machine& m, const ModplayOptions& options);

}  // namespace lector::modplay
