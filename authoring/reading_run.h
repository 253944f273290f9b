// The failures of a tool that runs the reader's own code on a book, reported as cpzinfo and
// cpzexport report them: a run-time error, a file of the book that cannot be opened, or any
// other fault, each as one line on the error stream.
#pragma once

#include <functional>
#include <ostream>
#include <string_view>

namespace lector {

// Runs `run`; 0 when it returns, 1 after the line "PROGRAM: ..." when it throws.
int RunReportingFailures(std::string_view program, std::ostream& err,
                         const std::function<void()>& run);

}  // namespace lector
