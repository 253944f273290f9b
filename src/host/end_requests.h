// Requests from outside the program to end a run: the window's close button, SIGINT and SIGTERM.
//
// Model: the first request asks the program to end (`Machine::endRequested`), which it turns into
// its own normal end; a second request ends the run at once. A signal handler only counts the
// signal in an atomic counter; the host takes the count at its idle points and turns each signal
// into a request there, on the program's thread.
#pragma once

#include <csignal>

#include "platform/machine.h"

namespace lector::host {

struct EndRequests {
  int count = 0;
};

// One request: the first sets `m.endRequested`; a second throws HostStop with exit code 0.
void RequestEnd(Machine& m, EndRequests& requests);

// While one lives, SIGINT and SIGTERM are counted instead of ending the process; the handlers
// that were there before come back when it goes.
class EndSignals {
 public:
  EndSignals();
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

  // Turns the signals counted since the last call into requests.
  void Take(Machine& m, EndRequests& requests);

 private:
  struct sigaction savedInt_ {
  }, savedTerm_{};
};

}  // namespace lector::host
