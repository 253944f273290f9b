// Running a program on the stand-in PC under the host its options choose.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace lector::host {

struct HostOptions;

// A program: it runs on the machine and returns its exit code.
using Program = std::function<int(Machine&)>;

// Sets the machine up as the options describe it: adapter, speed, book directory, drives, printer
// sink, the program's arguments, the video mode at start, the sound hardware and the mouse.
void SetUpMachine(Machine& m, const HostOptions& o);

// Parses the host options from args (without the program name), sets up the machine and the
// window or headless host, runs the program, writes the on-exit files and prints the text the
// program wrote to the text screen since it last left graphics. Returns the exit code: the
// program's, 2 for bad options or a bad script, 3 when the script was used up.
int RunHosted(const std::vector<std::string>& args, const Program& program);

}  // namespace lector::host
