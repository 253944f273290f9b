// FuzzHost and ScratchReader: the headless machine the fuzz targets run the reader on.
#include "fuzz_target.h"
#include "platform/console/console.h"
#include "platform/console/scan_codes.h"

namespace lector::fuzz {

namespace {

constexpr int kAnsweredWaits = 100;
constexpr std::int64_t kDayNs = 86'400LL * 1'000'000'000;

}  // namespace

void FuzzHost::Idle(Machine& m, IdleKind kind) {
  // Tested before the kind is looked at, so a run that pauses without asking for input also stops.
  if (m.timing.now > kDayNs) throw host::HostStop{};
  if (kind != IdleKind::input) return;
  // Counting comes before the test: waits 1 to 100 each get a space, and wait 101 throws.
  if (++inputWaits_ > kAnsweredWaits) throw host::HostStop{};
  console::PushKey(m.console, {' ', scan::kSpace});
}

HostTime FuzzHost::Clock(const Machine& m) const {
  HostTime t;
  // The remainder wraps at midnight, so nsOfDay stays below one day.
  t.nsOfDay = m.timing.now % kDayNs;
  return t;
}

ScratchReader::ScratchReader() {
  // The machine points at this object's own host member, so a copied ScratchReader would refer to
  // the original's host.
  machine.host = &host;
  machine.dos.bookDirectory = ScratchFolder();
  reader.state.programDirectory = "C:\\";
  reader.state.notesDirectory = "C:\\";
  reader.directory.bookCode = "15";
  reader.hooks.askKey = [](Reader&, std::string_view) { return std::uint8_t{'N'}; };
}

}  // namespace lector::fuzz
