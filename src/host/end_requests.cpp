// Requests to end a run, and the handler that counts SIGINT and SIGTERM.
#include "host/end_requests.h"

#include <atomic>

#include "host/host_stop.h"

namespace lector::host {
namespace {

// Signals only raise this process-wide count; Take later turns each into a RequestEnd call, where
// throwing and touching the machine are possible.
std::atomic<int> signalsArrived{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free count");

extern "C" void CountEndSignal(int) {
  signalsArrived.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

void RequestEnd(Machine& m, EndRequests& requests) {
  m.endRequested = true;
  if (++requests.count > 1) throw HostStop{0, ""};
}

EndSignals::EndSignals() {
  signalsArrived.store(0, std::memory_order_relaxed);
  struct sigaction action {};
  action.sa_handler = &CountEndSignal;
  sigemptyset(&action.sa_mask);
  // System calls that can be restarted resume after the handler instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, &savedInt_);
  sigaction(SIGTERM, &action, &savedTerm_);
}

EndSignals::~EndSignals() {
  sigaction(SIGINT, &savedInt_, nullptr);
  sigaction(SIGTERM, &savedTerm_, nullptr);
}

void EndSignals::Take(Machine& m, EndRequests& requests) {
  // The exchange reads and clears in one step, so a signal arriving meanwhile stays for the next
  // call. Two signals counted together already reach the throw.
  for (int n = signalsArrived.exchange(0, std::memory_order_relaxed); n > 0; --n)
    RequestEnd(m, requests);
}

}  // namespace lector::host
