// The options every program answers the same way: --help (or -h) prints the program's usage on
// standard output and --version its name and the project's version, both with exit code 0.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace lector::host {

// The exit code when args ask for the usage or the version, after printing it to out; nothing
// for any other arguments. The first of the two in args wins.
std::optional<int> AnswerStandardOption(std::span<const std::string> args, std::string_view program,
                                        std::string_view usage, std::ostream& out);

}  // namespace lector::host
