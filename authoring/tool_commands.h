// The command lines of cpzbuild, cpzdump, cpzinfo and cpzexport: each takes the arguments after the
// program name, writes its output and diagnostics to the given streams and returns the exit code (0
// done, 1 failed, 2 bad usage).
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace lector {

int RunCpzbuild(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunCpzdump(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunCpzinfo(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunCpzexport(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace lector
