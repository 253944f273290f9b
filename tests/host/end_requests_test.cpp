// Requests to end a run: SIGINT and SIGTERM are counted and taken at the host's idle point, the
// first asks the program to end, a second ends the run; the old handlers return afterwards.
#include <gtest/gtest.h>

#include <csignal>

#include "host/end_requests.h"
#include "host/host_stop.h"
#include "host/sdl/audio_host.h"
#include "platform/machine.h"

namespace lector::host {
namespace {

TEST(EndRequestsTest, TheFirstRequestAsksTheProgramToEndAndASecondEndsTheRun) {
  Machine m;
  EndRequests requests;
  RequestEnd(m, requests);
  EXPECT_TRUE(m.endRequested);
  try {
    RequestEnd(m, requests);
    FAIL() << "a second request ends the run";
  } catch (const HostStop& stop) {
    EXPECT_EQ(stop.exitCode, 0);
    EXPECT_EQ(stop.message, "");
  }
}

TEST(EndRequestsTest, SignalsAreTakenAsRequestsOnlyWhenTheHostLooks) {
  for (const int first : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(first);
    Machine m;
    EndRequests requests;
    EndSignals signals;
    signals.Take(m, requests);
    EXPECT_FALSE(m.endRequested);
    ASSERT_EQ(std::raise(first), 0);
    EXPECT_FALSE(m.endRequested);  // the handler only counts
    signals.Take(m, requests);
    EXPECT_TRUE(m.endRequested);
    signals.Take(m, requests);  // taken once
    ASSERT_EQ(std::raise(first == SIGTERM ? SIGINT : SIGTERM), 0);
    EXPECT_THROW(signals.Take(m, requests), HostStop);
  }
}

TEST(EndRequestsTest, TheHandlersThatWereThereComeBack) {
  struct sigaction ignore {
  }, now{};
  ignore.sa_handler = SIG_IGN;
  struct sigaction saved {};
  sigaction(SIGTERM, &ignore, &saved);
  { const EndSignals signals; }
  sigaction(SIGTERM, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
  sigaction(SIGTERM, &saved, nullptr);
}

TEST(EndRequestsTest, TheAudioHostsIdlePointTakesTheSignals) {
  Machine m;
  AudioHost host;
  m.host = &host;
  IdlePoint(m, IdleKind::pause);
  EXPECT_FALSE(m.endRequested);
  ASSERT_EQ(std::raise(SIGTERM), 0);
  IdlePoint(m, IdleKind::pause);
  EXPECT_TRUE(m.endRequested);
  ASSERT_EQ(std::raise(SIGINT), 0);
  EXPECT_THROW(IdlePoint(m, IdleKind::pause), HostStop);
  m.host = nullptr;
}

}  // namespace
}  // namespace lector::host
