// Running the modplay program as a user does, for the tests of this folder: its exit code and
// what it printed.
#pragma once

#include <filesystem>
#include <string>

namespace lector::test {

struct ModplayRun {
  int exitCode = -1;
  std::string out, err;
};

// The bytes of a file; empty when it cannot be read.
std::string Slurp(const std::filesystem::path& f);

// The path in single quotes, for the shell.
std::string Quoted(const std::filesystem::path& p);

// Runs modplay with the arguments; `environment` goes before the command (SDL's variables).
ModplayRun Modplay(const std::string& args, const std::string& environment = "");

}  // namespace lector::test
