// Ending the program. Halt(code) and run-time errors unwind to main as exceptions; main runs the
// exit handler and returns the exit code. Nothing else throws across subsystem lines.
#pragma once

#include <string>

namespace lector {

struct HaltRequest {
  int exitCode = 0;
  std::string report;  // why the program ends, for the terminal; empty on a normal end
};

// A run-time error: an I/O failure after a successful open, an exhausted heap, damaged data.
// `reason` names what was wrong, for the error report.
struct RunTimeError {
  int code = 0;
  std::string reason;
};

[[noreturn]] void Halt(int exitCode, std::string report = {});
[[noreturn]] void RunError(int code, std::string reason);

// The run-time error of a failed or refused read.
constexpr int kReadError = 100;

}  // namespace lector
