// lector: the reader on the stand-in PC, in a window or headless under a script.
#include <string>
#include <vector>

#include "host/run.h"
#include "shell/start_up.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return lector::host::RunHosted(args, lector::RunReader);
}
