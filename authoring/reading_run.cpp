// RunReportingFailures: the reader's exceptions and the tools' own, each as one line.
#include "authoring/reading_run.h"

#include <exception>

#include "reader/halt.h"

namespace lector {

// Calls `run` and turns what it throws into one line on `err`, led by the program's name, and a
// result of 1, ready to serve as exit status. The reader's own two exceptions have handlers ahead
// of the general one, since each carries a code to report.
int RunReportingFailures(std::string_view program, std::ostream& err,
                         const std::function<void()>& run) {
  try {
    run();
  } catch (const RunTimeError& e) {
    err << program << ": the reader stops with run-time error " << e.code << ": " << e.reason
        << '\n';
    return 1;
  } catch (const HaltRequest& h) {
    err << program << ": a file of the book cannot be opened (the reader exits with code "
        << h.exitCode << ")\n";
    return 1;
  } catch (const std::exception& e) {
    err << program << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace lector
