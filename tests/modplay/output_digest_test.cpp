// modplay's output stays the same bytes: WAV renders of one module from each of Debian's game-data
// packages through every device kind, and the trace of the same runs, against digests recorded
// from a known-good build, so that work on the sound path cannot change a byte unnoticed.
//
// When a change is meant to alter the output, run test_modplay with
// --gtest_filter='*ModplayDigestTest.*': each row that differs is printed in the table's own form,
// ready to replace the row below.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "modplay_harness.h"

namespace lector::test {
namespace {

namespace fs = std::filesystem;

// The module, its rate and how long it plays: long enough for a good part of each song (several
// patterns, its effects and its loops), short enough for the sanitised build.
struct Render {
  const char* file;
  const char* rate;
  const char* seconds;
};

constexpr Render kRenders[] = {
    {"/usr/share/tuxmath/sounds/game.mod", "45000", "8"},
    {"/usr/share/tuxtype/sounds/game2.mod", "11025", "30"},
    {"/usr/share/games/circuslinux/data/music/klovninarki.mod", "8000", "40"},
    {"/usr/share/games/madbomber/music/waterfal.mod", "5000", "60"},
};

// Each device kind modplay offers, with the printer ports it needs.
struct Device {
  char letter;
  const char* hardware;
};

constexpr Device kDevices[] = {
    {'a', ""},                          // PC speaker
    {'b', ""},                          // DAC on printer port 1
    {'e', "--lpt 0x378,0x278"},         // stereo DAC pair
    {'f', "--lpt 0x378,0x278"},         // the same sample on two DACs
    {'h', "--sb 0x220"},                // Sound Blaster
    {'k', "--lpt 0x378+s1"},            // Stereo-on-1
    {'l', "--lpt 0x378+ss --sb none"},  // Sound Source
};

struct Expected {
  int render;  // index into kRenders
  char device;
  std::uint64_t wav, trace;  // FNV-1a 64 of the WAV file and of standard output
};

constexpr Expected kExpected[] = {
    {0, 'a', 0xc4692172072f0e51, 0x0ac4a6114b109a6b},
    {0, 'b', 0xe4f6830f05160e1c, 0x0ac4a6114b109a6b},
    {0, 'e', 0x650a1c83b5175185, 0x0ac4a6114b109a6b},
    {0, 'f', 0xe4f6830f05160e1c, 0x0ac4a6114b109a6b},
    {0, 'h', 0xe4f6830f05160e1c, 0x0ac4a6114b109a6b},
    {0, 'k', 0x61ae845b03e84221, 0x0ac4a6114b109a6b},
    {0, 'l', 0x3d696dc01845ec22, 0x0ac4a6114b109a6b},
    {1, 'a', 0x3e46abf947634572, 0xf51688f7f0c2245f},
    {1, 'b', 0xcb978554e1eef057, 0xf51688f7f0c2245f},
    {1, 'e', 0x99b2d7e4128cd34f, 0xf51688f7f0c2245f},
    {1, 'f', 0xcb978554e1eef057, 0xf51688f7f0c2245f},
    {1, 'h', 0xcb978554e1eef057, 0xf51688f7f0c2245f},
    {1, 'k', 0x99b2d7e4128cd34f, 0xf51688f7f0c2245f},
    {1, 'l', 0xe6daf0c6f2ec7117, 0xf51688f7f0c2245f},
    {2, 'a', 0x4c1fb2c0230f787c, 0xbe09471ba0bdba3d},
    {2, 'b', 0x0bee9d2799d11897, 0xbe09471ba0bdba3d},
    {2, 'e', 0x17a8104e4b7df412, 0xbe09471ba0bdba3d},
    {2, 'f', 0x0bee9d2799d11897, 0xbe09471ba0bdba3d},
    {2, 'h', 0x0bee9d2799d11897, 0xbe09471ba0bdba3d},
    {2, 'k', 0x17a8104e4b7df412, 0xbe09471ba0bdba3d},
    {2, 'l', 0x0a383fe56db8f737, 0xbe09471ba0bdba3d},
    {3, 'a', 0x5e88a7efaaac42d1, 0x33c4bf1aa1c89d09},
    {3, 'b', 0x5bc0dd3f4a344a4a, 0x33c4bf1aa1c89d09},
    {3, 'e', 0x94fb011d349fa6e8, 0x33c4bf1aa1c89d09},
    {3, 'f', 0x5bc0dd3f4a344a4a, 0x33c4bf1aa1c89d09},
    {3, 'h', 0x5bc0dd3f4a344a4a, 0x33c4bf1aa1c89d09},
    {3, 'k', 0x94fb011d349fa6e8, 0x33c4bf1aa1c89d09},
    {3, 'l', 0x9564ff0a59eb428c, 0x33c4bf1aa1c89d09},
};

std::uint64_t Fnv1a64(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325u;
  for (const char c : bytes) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 0x100000001b3u;
  }
  return h;
}

std::string Hex(std::uint64_t v) {
  char text[19];
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(v));
  return text;
}

const Expected* Find(int render, char device) {
  for (const Expected& e : kExpected)
    if (e.render == render && e.device == device) return &e;
  return nullptr;
}

class ModplayDigestTest : public testing::TestWithParam<int> {};

TEST_P(ModplayDigestTest, EveryDeviceKindAndTheTraceGiveTheRecordedBytes) {
  const int r = GetParam();
  const Render& render = kRenders[r];
  ASSERT_TRUE(fs::exists(render.file)) << "scripts/setup installs the game data";
  // One file per module and process: the modules' tests run side by side.
  const fs::path wav = fs::temp_directory_path() / ("lector_digest_" + std::to_string(r) + "_" +
                                                    std::to_string(::getpid()) + ".wav");
  for (const Device& d : kDevices) {
    SCOPED_TRACE(std::string(render.file) + " on " + d.letter);
    fs::remove(wav);
    const ModplayRun run = Modplay(std::string(render.file) + " --trace --rate " + render.rate +
                                   " --seconds " + render.seconds + " --device " + d.letter + " " +
                                   d.hardware + " --wav " + Quoted(wav));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::uint64_t wavDigest = Fnv1a64(Slurp(wav)), traceDigest = Fnv1a64(run.out);
    std::string row = "{";
    row += std::to_string(r);
    row += ", '";
    row += d.letter;
    row += "', " + Hex(wavDigest) + ", " + Hex(traceDigest) + "},";
    const Expected* e = Find(r, d.letter);
    EXPECT_TRUE(e && e->wav == wavDigest && e->trace == traceDigest) << "now " << row;
  }
  fs::remove(wav);
}

INSTANTIATE_TEST_SUITE_P(OnePerPackage, ModplayDigestTest,
                         testing::Range(0, static_cast<int>(std::size(kRenders))));

}  // namespace
}  // namespace lector::test
