// Running a program on the stand-in PC under the host its options choose.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace lector::host {

// A program: it runs on the machine and returns its exit code.
using Program = std::function<int(Machine&)>;

// Parses the host options from args (without the program name), sets up the machine and the
// window or headless host, runs the program, writes the on-exit files and prints the text the
// program wrote to the text screen since it last left graphics. Returns the exit code: the
// program's, 2 for bad options or a bad script, 3 when the script was used up.
int RunHosted(const std::vector<std::string>& args, const Program& program);

}  // namespace lector::host
