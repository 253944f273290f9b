// Thrown by a host from an idle point to end the run (the script is used up, the window was
// closed twice). It unwinds through the program to the host's runner; programs never catch it.
#pragma once

#include <string>

namespace lector::host {

struct HostStop {
  int exitCode = 0;
  std::string message;  // written to standard error when not empty
};

}  // namespace lector::host
