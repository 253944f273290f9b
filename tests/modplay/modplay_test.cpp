// modplay as a user runs it: WAV renders of a real module through devices a, b, h, e and k, a
// module under a long path, the trace, the help, playing on an audio device (SDL's disk and dummy
// drivers, chosen for the test through SDL's own variable), the end on SIGINT and SIGTERM, and
// the refusals of bad files, absent devices, unknown options and a missing audio device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "modplay_harness.h"

namespace {

namespace fs = std::filesystem;
using lector::test::Modplay;
using lector::test::ModplayRun;
using lector::test::Quoted;
using lector::test::Slurp;

const char* const kModule = "/usr/share/games/circuslinux/data/music/hiscore.mod";
constexpr int kModuleRows = 320;  // once through, all at speed 6

struct Wav {
  int rate = 0, channels = 0, bits = 0;
  std::vector<std::uint8_t> data;
};

int Le(const std::string& b, std::size_t at, int bytes) {
  int v = 0;
  for (int i = bytes - 1; i >= 0; --i)
    v = v << 8 | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

Wav ReadWav(const fs::path& f) {
  const std::string b = Slurp(f);
  Wav w;
  if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0) return w;
  w.channels = Le(b, 22, 2);
  w.rate = Le(b, 24, 4);
  w.bits = Le(b, 34, 2);
  w.data.assign(b.begin() + 44, b.end());
  return w;
}

// How far the samples of one side stray from silence, on average.
double Loudness(const Wav& w, int side) {
  double sum = 0;
  std::size_t n = 0;
  for (std::size_t i = static_cast<std::size_t>(side); i < w.data.size();
       i += static_cast<std::size_t>(w.channels)) {
    sum += std::abs(int{w.data[i]} - 128);
    ++n;
  }
  return n == 0 ? 0 : sum / static_cast<double>(n);
}

TEST(ModplayTest, RendersTheSongOnceThroughEachDevice) {
  ASSERT_TRUE(fs::exists(kModule)) << "scripts/setup installs the game data";
  struct Case {
    const char* device;
    const char* hardware;
    int channels;
  };
  const Case cases[] = {{"a", "", 1},
                        {"b", "", 1},
                        {"h", "--sb 0x220", 1},
                        {"e", "--lpt 0x378,0x278", 2},
                        {"k", "--lpt 0x378+s1", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    const fs::path wav = fs::temp_directory_path() / "lector_modplay.wav";
    const ModplayRun r = Modplay(std::string(kModule) + " --rate 13000 --device " + c.device + " " +
                                 c.hardware + " --wav " + wav.string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Wav w = ReadWav(wav);
    EXPECT_EQ(w.rate, 13112);  // 1193182 div 91
    EXPECT_EQ(w.bits, 8);
    ASSERT_EQ(w.channels, c.channels);
    // The rows at 254 music-tick samples a tick (the BIOS's interrupts do not count them).
    const double expected = (kModuleRows * 6 + 6) * 254.0 * 714 / 713;
    EXPECT_NEAR(static_cast<double>(w.data.size()) / w.channels, expected, expected * 0.01);
    for (int side = 0; side < w.channels; ++side) EXPECT_GT(Loudness(w, side), 2.0) << side;
  }
}

std::size_t Utf8Characters(const std::string& s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// 120 characters with spaces and two that are not ASCII, in the test's temporary folder.
fs::path LongModulePath() {
  const fs::path folder = fs::temp_directory_path() / "música de prueba";
  const std::string name = " canción.mod";
  const std::size_t shorter = Utf8Characters((folder / name).string());
  EXPECT_LT(shorter, 120u) << "the temporary folder's name is too long for this test";
  const fs::path path = folder / (std::string(120 - shorter, 'x') + name);
  EXPECT_EQ(Utf8Characters(path.string()), 120u);
  fs::create_directories(folder);
  fs::copy_file(kModule, path, fs::copy_options::overwrite_existing);
  return path;
}

TEST(ModplayTest, AModuleUnderALongPathWithSpacesAndAccentsRendersAndTraces) {
  const fs::path module = LongModulePath();
  const fs::path wav = fs::temp_directory_path() / "lector_trace.wav";
  const ModplayRun r = Modplay(Quoted(module) + " --trace --seconds 1 --wav " + Quoted(wav));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::istringstream lines(r.out);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::vector<long> v;
    for (long x; fields >> x;) v.push_back(x);
    ASSERT_EQ(v.size(), 6u + 4 * 3) << line;
    EXPECT_EQ(v[5], 22000 / 51);  // the default rate's samples per tick
    ++count;
  }
  EXPECT_NEAR(count, 51, 2);  // a second of ticks
  const Wav w = ReadWav(wav);
  EXPECT_NEAR(static_cast<double>(w.data.size()), w.rate, w.rate * 0.05);  // and the loading
  EXPECT_GT(Loudness(w, 0), 2.0);
}

TEST(ModplayTest, BadFilesAbsentDevicesAndUnknownOptionsAreRefused) {
  const fs::path junk = fs::temp_directory_path() / "lector_junk.mod";
  std::ofstream(junk) << "not a module";
  const std::string wav = " --wav " + (fs::temp_directory_path() / "lector_bad.wav").string();
  const ModplayRun missing = Modplay("/nonexistent.mod" + wav);
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err,
            "modplay: /nonexistent.mod: cannot be opened or read as a 4-channel module (result "
            "1)\n");
  EXPECT_EQ(Modplay(junk.string() + wav).exitCode, 1);
  const ModplayRun absent = Modplay(std::string(kModule) + " --device c" + wav);
  EXPECT_EQ(absent.exitCode, 1);
  EXPECT_EQ(absent.err, "modplay: device c is not present on this machine\n");
  const ModplayRun unwritable =
      Modplay(std::string(kModule) + " --seconds 0.1 --wav /nonexistent/x.wav");
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_EQ(unwritable.err, "modplay: cannot write /nonexistent/x.wav\n");

  const ModplayRun usage = Modplay("--help");
  for (const char* bad : {"--rate 100 x.mod", "x.mod --headless", "x.mod --book .", "x.mod y.mod",
                          "--lpt 0x378+zz x.mod", "x.mod --rate", "",
                          // Seconds that are no finite span up to a day.
                          "x.mod --seconds inf", "x.mod --seconds nan", "x.mod --seconds 1e300",
                          "x.mod --seconds -1", "x.mod --seconds 86401"}) {
    SCOPED_TRACE(bad);
    const ModplayRun r = Modplay(bad);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("modplay: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(usage.out), std::string::npos) << "the usage follows";
  }
}

TEST(ModplayTest, HelpListsExactlyModplaysOptionsAndVersionNamesIt) {
  const ModplayRun help = Modplay("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.rfind("usage: modplay FILE.mod", 0), 0u) << help.out;
  std::set<std::string> listed;
  const std::regex option("--[a-z]+");
  for (std::sregex_iterator it(help.out.begin(), help.out.end(), option), end; it != end; ++it)
    listed.insert(it->str());
  const std::set<std::string> expected{"--device", "--rate", "--wav",  "--seconds", "--trace",
                                       "--lpt",    "--sb",   "--help", "--version"};
  EXPECT_EQ(listed, expected);

  const ModplayRun version = Modplay("--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_TRUE(std::regex_match(version.out, std::regex("modplay [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << version.out;
}

TEST(ModplayTest, WithoutAnAudioDeviceItSaysSoInOneLine) {
  const ModplayRun r = Modplay(std::string(kModule), "SDL_AUDIODRIVER=nonexistent");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("modplay: no audio device", 0), 0u) << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

TEST(ModplayTest, PlaysOnTheAudioDeviceInRealTime) {
  // SDL's disk driver writes what the device plays, 16-bit stereo at 48000 Hz, at the pace of a
  // real device.
  const fs::path played = fs::temp_directory_path() / "lector_played.raw";
  const ModplayRun r = Modplay(std::string(kModule) + " --seconds 1",
                               "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + played.string());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string bytes = Slurp(played);
  const double seconds = static_cast<double>(bytes.size()) / 4 / 48000;
  EXPECT_GT(seconds, 0.7);
  EXPECT_LT(seconds, 1.6);
  double sum = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const int v = Le(bytes, i, 2);
    sum += std::abs(v >= 32768 ? v - 65536 : v);
  }
  EXPECT_GT(sum / static_cast<double>(bytes.size() / 2), 500.0) << "music, not silence";
}

TEST(ModplayTest, SigintAndSigtermStopTheMusicAndEndWithExitCodeZero) {
  // modplay plays (a trace line has come) for far longer than the test waits, then gets the
  // signal; a signal that ended the process itself would give 128 + its number.
  const fs::path out = fs::temp_directory_path() / "lector_signal.out";
  // Two signals at once end the run at once; the music stops all the same.
  for (const char* kill :
       {"kill -TERM $pid", "kill -INT $pid", "kill -TERM $pid; kill -INT $pid"}) {
    SCOPED_TRACE(kill);
    fs::remove(out);
    const std::string script = "SDL_AUDIODRIVER=dummy " + std::string(LECTOR_BINARY_DIR) +
                               "/src/app/modplay/modplay " + kModule + " --seconds 60 --trace >" +
                               out.string() + " 2>/dev/null & pid=$!; " +
                               "for i in $(seq 200); do [ -s " + out.string() +
                               " ] && break; sleep 0.05; done; " + kill + "; wait $pid";
    const int status = std::system(("sh -c '" + script + "'").c_str());
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
}

}  // namespace
