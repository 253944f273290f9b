// Runs the lector program as a user does, headless, and collects what it leaves behind.
#pragma once

#include <filesystem>
#include <string>

namespace lector::e2e {

struct RunResult {
  int exitCode = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs `lector ARGS` in `dir` with the script text written to dir/script.txt (when not empty).
RunResult RunLector(const std::filesystem::path& dir, const std::string& args,
                    const std::string& script = "");

std::string ReadFile(const std::filesystem::path& file);

// A fresh empty folder for one test.
std::filesystem::path FreshDir(const std::string& name);

}  // namespace lector::e2e
