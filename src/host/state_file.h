// The state file: the machine's own fields, then the fields the running program adds.
#pragma once

#include <filesystem>
#include <string>

#include "platform/machine.h"

namespace lector::host {

// The state as JSON; a host may add fields of its own (`hostFields`), after the program's.
std::string StateJson(const Machine& m, StateFields hostFields = {});
bool WriteStateFile(const std::filesystem::path& file, const Machine& m);

}  // namespace lector::host
