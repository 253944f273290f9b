// main() of modplay: its own options, then the host runs the player on the stand-in PC.
#include <iostream>

#include "app/modplay/modplay.h"
#include "host/options.h"
#include "host/run.h"

namespace {

constexpr char kUsage[] =
    "usage: modplay FILE.mod [--device LETTER] [--rate HZ] [--wav FILE] [--seconds N] [--trace]\n"
    "               [host options]\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (lector::host::WantsHelp(args)) {
    std::cout << kUsage << lector::host::kHostOptionsHelp;
    return 0;
  }
  const lector::modplay::SplitArguments split = lector::modplay::SplitModplayArguments(args);
  if (!split.error.empty()) {
    std::cerr << "modplay: " << split.error << "\n" << kUsage;
    return 2;
  }
  return lector::host::RunHosted(split.hostArguments, [&](lector::Machine& m) {
    return lector::modplay::PlayOnMachine(m, split.options);
  });
}
