// The DOS clock and calendar: GetTime, SetTime (an offset over the host clock), GetDate.
#include <chrono>

#include "platform/machine.h"

namespace lector::dos {

namespace {

// Splits the DOS time of day into fields, sets it, and supplies the date. SetTime leaves the host
// clock alone and stores only a difference in clockOffsetNs; GetDate takes its date from HostClock
// without adding that offset.
constexpr std::int64_t kSecondNs = 1'000'000'000;

}  // namespace

DosTime GetTime(Machine& m) {
  Charge(m.timing, cost::clockRead);
  const std::int64_t ns = DosClockNs(m);
  const std::int64_t seconds = ns / kSecondNs;
  // Hundredths are cut off, not rounded: 3,723,459,000,000 ns gives 1:02:03.45.
  return {static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
          static_cast<int>(seconds % 60), static_cast<int>(ns % kSecondNs / 10'000'000)};
}

void SetTime(Machine& m, int hour, int minute, int second, int hundredths) {
  Charge(m.timing, cost::clockRead);
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      hundredths < 0 || hundredths > 99) {
    return;  // DOS refuses an impossible time and keeps its clock
  }
  const std::int64_t wanted =
      ((std::int64_t{hour} * 60 + minute) * 60 + second) * kSecondNs + hundredths * 10'000'000LL;
  // The offset is negative when the wanted time is earlier than the host's: with no drift, setting
  // 10:00 at 12:00 stores minus two hours.
  m.dos.clockOffsetNs = wanted - HostClock(m).nsOfDay - sound::BiosClockDriftNs(m);
}

DosDate GetDate(Machine& m) {
  Charge(m.timing, cost::clockRead);
  const HostTime t = HostClock(m);
  namespace c = std::chrono;
  const c::year_month_day ymd{c::year{t.year}, c::month{static_cast<unsigned>(t.month)},
                              c::day{static_cast<unsigned>(t.day)}};
  const c::weekday wd{c::sys_days{ymd}};
  // c_encoding counts from 0 for Sunday, the numbering DosDate uses.
  return {t.year, t.month, t.day, static_cast<int>(wd.c_encoding())};
}

}  // namespace lector::dos
