// modplay's program on the machine: detect the devices, start the module with endMode 4, let the
// machine play it until the song would start again (or for --seconds, or until asked to end),
// print the trace.
#include "app/modplay/modplay.h"

#include <iostream>
#include <mutex>
#include <system_error>

#include "music/sound_output.h"

namespace lector::modplay {

namespace {

constexpr std::int64_t kSecondNs = 1'000'000'000;
constexpr std::int64_t kPassNs = 1'000'000;  // the machine waits in passes of a millisecond

void PrintTraceLine(const music::ModulePlayer& p) {
  const music::SongState& s = p.song;
  const int pattern = p.module.headerAndPatterns[952 + s.orderPosition];
  std::cout << int{s.orderPosition} << ' ' << pattern << ' ' << int{s.row} << ' ' << int{s.tick}
            << ' ' << int{s.speed} << ' ' << s.samplesPerMusicTick;
  for (const music::ChannelState& c : p.channels) {
    std::cout << ' ' << c.period << ' ' << int{c.volume} << ' ' << int{c.block};
  }
  std::cout << '\n';
}

// Whether the song has played once through: it went back to a position it had played, and the
// row of that return has had its ticks.
struct SongEnd {
  bool lapped = false, pastRowStart = false;
  bool Reached(const music::SongState& s) {
    if (s.stopFlag) return true;
    if (!lapped) {
      lapped = s.laps > 0;
      return false;
    }
    if (s.tick != 0) pastRowStart = true;
    return pastRowStart && s.tick == 0;
  }
};

}  // namespace

int PlayOnMachine(Machine& m, const ModplayOptions& options) {
  music::ModulePlayer player;
  const music::MusicStoppedAtEnd stop{m, player};
  music::DetectSoundHardware(m, player);
  std::uint16_t device = music::kNoSound;
  music::SelectSoundDevice(player, options.device, device);
  if (device == music::kNoSound) {
    std::cerr << "modplay: device " << options.device << " is not present on this machine\n";
    return 1;
  }
  if (options.trace) player.afterTick = PrintTraceLine;
  // An absolute host path reaches the file as it stands, whatever its length or characters: the
  // file is the user's own argument, not a name from a book.
  m.dos.hostPaths = true;
  std::error_code noCurrentDirectory;
  std::filesystem::path path = std::filesystem::absolute(options.file, noCurrentDirectory);
  if (noCurrentDirectory) path = options.file;
  const int result = music::PlayModule(m, player, static_cast<std::uint8_t>(device), options.rate,
                                       false, music::kEndRepeat, path.string());
  if (result == music::kCannotRead) {
    std::cerr << "modplay: " << options.file.string()
              << ": cannot be opened or read as a 4-channel module (result 1)\n";
    return 1;
  }
  if (result == music::kNoMemory) {
    std::cerr << "modplay: " << options.file.string() << ": not enough memory for it (result 4)\n";
    return 4;
  }
  const std::int64_t start = m.timing.now;
  const std::int64_t limit = options.seconds
                                 ? static_cast<std::int64_t>(*options.seconds * kSecondNs)
                                 : std::numeric_limits<std::int64_t>::max();
  SongEnd end;
  for (;;) {
    IdlePoint(m, IdleKind::pause, kPassNs);
    if (m.endRequested || m.timing.now - start >= limit) break;
    const std::lock_guard lock(m.sound.lock);
    if (!options.seconds && end.Reached(player.song)) break;
  }
  return 0;
}

}  // namespace lector::modplay
