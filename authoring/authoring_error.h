// The error the authoring tools report: a message that names the file (and line) at fault.
#pragma once

#include <stdexcept>
#include <string>

namespace lector {

struct AuthoringError : std::runtime_error {
  explicit AuthoringError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace lector
