// Running a program on the stand-in PC under the host its options choose.
#pragma once

#include <string>
#include <vector>

#include "host/machine_setup.h"

namespace lector::host {

// Parses the host options from args (without the program name), finds the user folder (named
// by bookName), sets up the machine and the window or headless host, runs the program, writes
// the on-exit files and prints the text the program wrote to the text screen since it last left
// graphics. Returns the exit code: the program's, 2 for bad options, a bad script or no user
// folder, 3 when the script was used up.
int RunHosted(const std::vector<std::string>& args, const Program& program,
              const BookName& bookName);

}  // namespace lector::host
