// --help and --version.
#include "host/standard_options.h"

#include "platform/version.h"

namespace lector::host {

// Scans args in order and answers the first help or version request, so "--version --help" prints
// only the version; an empty result leaves the arguments to the caller.
std::optional<int> AnswerStandardOption(std::span<const std::string> args, std::string_view program,
                                        std::string_view usage, std::ostream& out) {
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      out << usage;
      return 0;
    }
    if (a == "--version") {
      out << program << ' ' << kVersion << '\n';
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace lector::host
