// The state file: the machine's own fields, then the fields the running program adds.
#pragma once

#include <filesystem>
#include <string>

#include "platform/machine.h"

namespace lector::host {

std::string StateJson(const Machine& m);
bool WriteStateFile(const std::filesystem::path& file, const Machine& m);

}  // namespace lector::host
