// main() of modplay: its own options, then the host runs the player on the stand-in PC.
#include <iostream>

#include "app/modplay/modplay.h"
#include "host/run.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const lector::modplay::SplitArguments split = lector::modplay::SplitModplayArguments(args);
  if (!split.error.empty()) {
    std::cerr << "modplay: " << split.error << "\n"
              << "usage: modplay FILE.mod [--device LETTER] [--rate HZ] [--wav FILE] "
                 "[--seconds N] [--trace] [--lpt LIST] [--sb BASE|none]\n";
    return 2;
  }
  return lector::host::RunHosted(split.hostArguments, [&](lector::Machine& m) {
    return lector::modplay::PlayOnMachine(m, split.options);
  });
}
