// Running a program on the stand-in PC under the host its options choose.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace lector::host {

struct HostOptions;

// A program: it runs on the machine and returns its exit code.
using Program = std::function<int(Machine&)>;

// The name of a book's user folder, from its book directory (see UserDataFolder).
using BookName = std::function<std::string(const std::filesystem::path& bookDirectory)>;

// Sets the machine up as the options describe it: adapter, speed, book directory, drives, the
// user folder (`dataFolder`, which must be resolved already: left empty it lays none over the
// book directory), printer sink, the program's arguments, the video mode at start, the sound
// hardware and the mouse.
void SetUpMachine(Machine& m, const HostOptions& o);

// Parses the host options from args (without the program name), finds the user folder (named
// by bookName), sets up the machine and the window or headless host, runs the program, writes
// the on-exit files and prints the text the program wrote to the text screen since it last left
// graphics. Returns the exit code: the program's, 2 for bad options, a bad script or no user
// folder, 3 when the script was used up.
int RunHosted(const std::vector<std::string>& args, const Program& program,
              const BookName& bookName);

}  // namespace lector::host
