// What every host's runner shares: the program it runs, how a book's user folder is named, and
// the machine set up as the host options describe it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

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

}  // namespace lector::host
