// modplay as a user runs it: WAV renders of a real module through devices a, b, h, e and k,
// the trace, and the refusals of bad files and absent devices.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kModule = "/usr/share/games/circuslinux/data/music/hiscore.mod";
constexpr int kModuleRows = 320;  // once through, all at speed 6

struct ModplayRun {
  int exitCode = -1;
  std::string out, err;
};

std::string Slurp(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

ModplayRun Modplay(const std::string& args) {
  const fs::path dir = fs::temp_directory_path() / "lector_modplay";
  fs::create_directories(dir);
  const std::string command = std::string(LECTOR_BINARY_DIR) + "/src/app/modplay/modplay " + args +
                              " >" + (dir / "out").string() + " 2>" + (dir / "err").string();
  const int status = std::system(command.c_str());
  return {WEXITSTATUS(status), Slurp(dir / "out"), Slurp(dir / "err")};
}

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

TEST(ModplayTest, TracePrintsOneLinePerTickWithEveryChannel) {
  const ModplayRun r = Modplay(std::string(kModule) + " --trace --seconds 1 --wav " +
                               (fs::temp_directory_path() / "lector_trace.wav").string());
  ASSERT_EQ(r.exitCode, 0) << r.err;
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
}

TEST(ModplayTest, BadFilesAndAbsentDevicesAreRefused) {
  const fs::path junk = fs::temp_directory_path() / "lector_junk.mod";
  std::ofstream(junk) << "not a module";
  const std::string wav = " --wav " + (fs::temp_directory_path() / "lector_bad.wav").string();
  const ModplayRun missing = Modplay("/nonexistent.mod" + wav);
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("result 1"), std::string::npos);
  EXPECT_EQ(Modplay(junk.string() + wav).exitCode, 1);
  const ModplayRun absent = Modplay(std::string(kModule) + " --device c" + wav);
  EXPECT_EQ(absent.exitCode, 1);
  EXPECT_NE(absent.err.find("not present"), std::string::npos);
  EXPECT_EQ(Modplay("--rate 100 x.mod").exitCode, 2);
}

}  // namespace
