// Halt and run-time errors.
#include "reader/halt.h"

#include <utility>

namespace lector {

void Halt(int exitCode, std::string report) {
  throw HaltRequest{exitCode, std::move(report)};
}

void RunError(int code, std::string reason) {
  throw RunTimeError{code, std::move(reason)};
}

}  // namespace lector
