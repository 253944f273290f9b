// modplay's options and its run: detect the devices, start the module with endMode 4, let the
// machine play it until the song would start again (or for --seconds), print the trace.
#include "app/modplay/modplay.h"

#include <charconv>
#include <iostream>
#include <mutex>

#include "music/sound_output.h"

namespace lector::modplay {

namespace {

constexpr std::int64_t kSecondNs = 1'000'000'000;
constexpr std::int64_t kPassNs = 1'000'000;  // the machine waits in passes of a millisecond

template <typename T>
bool ParseNumber(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc{} && ptr == end;
}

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

SplitArguments SplitModplayArguments(const std::vector<std::string>& args) {
  SplitArguments r;
  ModplayOptions& o = r.options;
  bool wav = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--trace") {
      o.trace = true;
    } else if (a == "--device" || a == "--rate" || a == "--seconds") {
      if (!hasValue) return r.error = a + " needs a value", r;
      const std::string& v = args[++i];
      if (a == "--device") {
        if (v.size() != 1 || v[0] < 'a' || v[0] > 'o') {
          return r.error = "--device takes a letter a..o", r;
        }
        o.device = v[0];
      } else if (a == "--rate") {
        if (!ParseNumber(v, o.rate) || o.rate < 5000 || o.rate > 45000) {
          return r.error = "--rate takes 5000..45000 Hz", r;
        }
      } else {
        double seconds = 0;
        if (!ParseNumber(v, seconds) || seconds <= 0) {
          return r.error = "--seconds takes a positive number", r;
        }
        o.seconds = seconds;
      }
    } else if (a.rfind("--", 0) == 0) {
      r.hostArguments.push_back(a);
      if (a == "--wav") wav = true;
      if (a != "--headless" && a != "--fullscreen" && a != "--no-mouse" && a != "--mono-text" &&
          hasValue) {
        r.hostArguments.push_back(args[++i]);
      }
    } else if (o.file.empty()) {
      o.file = a;
    } else {
      return r.error = "one module file only", r;
    }
  }
  if (o.file.empty()) return r.error = "no module file given", r;
  if (wav) r.hostArguments.push_back("--headless");
  return r;
}

int PlayOnMachine(Machine& m, const ModplayOptions& options) {
  music::ModulePlayer player;
  music::DetectSoundHardware(m, player);
  std::uint16_t device = music::kNoSound;
  music::SelectSoundDevice(player, options.device, device);
  if (device == music::kNoSound) {
    std::cerr << "modplay: device " << options.device << " is not present on this machine\n";
    return 1;
  }
  if (options.trace) player.afterTick = PrintTraceLine;
  const int result = music::PlayModule(m, player, static_cast<std::uint8_t>(device), options.rate,
                                       false, music::kEndRepeat, options.file);
  if (result == music::kCannotRead) {
    std::cerr << "modplay: " << options.file
              << ": cannot be opened or read as a 4-channel module (result 1)\n";
    return 1;
  }
  if (result == music::kNoMemory) {
    std::cerr << "modplay: " << options.file << ": not enough memory for it (result 4)\n";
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
  music::StopMusic(m, player);
  return 0;
}

}  // namespace lector::modplay
