// The sound menu seen from the user's side: offered at the first start when the title module is
// there, the device and rate chosen in it heard on the title screen until a key fades the music,
// M opening it again from a page, and the smaller modules tried in turn when memory is short.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "run_lector.h"

namespace lector::e2e {
namespace {

namespace fs = std::filesystem;

// The 8-bit samples and the rate of a mono WAV file.
struct Wav {
  int rate = 0;
  std::string samples;
};

Wav ReadWav(const fs::path& file) {
  const std::string bytes = ReadFile(file);
  auto word = [&](std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
      v = v << 8 | static_cast<std::uint8_t>(bytes.at(at + static_cast<std::size_t>(i)));
    return v;
  };
  Wav wav;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::uint32_t size = word(at + 4, 4);
    if (id == "fmt ") {
      EXPECT_EQ(word(at + 10, 2), 1u);  // mono
      EXPECT_EQ(word(at + 22, 2), 8u);  // 8-bit
      wav.rate = static_cast<int>(word(at + 12, 4));
    }
    if (id == "data") wav.samples = bytes.substr(at + 8, size);
    at += 8 + size + (size & 1);
  }
  return wav;
}

// The distinct sample values between two machine times.
std::size_t Levels(const Wav& wav, double fromS, double toS) {
  const auto sample = [&](double s) {
    return std::min(wav.samples.size(), static_cast<std::size_t>(s * wav.rate));
  };
  const std::string part = wav.samples.substr(sample(fromS), sample(toS) - sample(fromS));
  return std::set<char>(part.begin(), part.end()).size();
}

double MachineSeconds(const std::string& state) {
  std::smatch m;
  EXPECT_TRUE(std::regex_search(state, m, std::regex("\"machineTimeUs\": (\\d+)")));
  return m.empty() ? 0 : std::stod(m[1]) / 1e6;
}

TEST(SoundMenuRunTest, TheFirstStartOffersTheMenuAndTheChosenDevicePlaysTheTitleMusic) {
  const fs::path dir = DemoBookDir("sound_menu");
  fs::copy_file(fs::path(LECTOR_DEMO_BOOK) / "MUS", dir / "MUS");
  const RunResult r = RunLector(dir, "--lpt 0x378 --script script.txt --wav out.wav",
                                Paced("state menu.json\n"
                                      "key 2\nkey 2\nkey 0\nkey 5\nkey 0\nkey b\n"
                                      "state title.json\n"
                                      "key x\nstate page.json\n"
                                      "key M\nkey Esc\nstate no_sound.json\n"));
  ASSERT_EQ(r.exitCode, 3) << r.err;
  const std::string menu = ReadFile(dir / "menu.json");
  const std::string title = ReadFile(dir / "title.json");
  const std::string page = ReadFile(dir / "page.json");
  const std::string noSound = ReadFile(dir / "no_sound.json");
  EXPECT_TRUE(Has(menu, Field("soundDevice", 255)));
  EXPECT_TRUE(Has(title, Field("soundDevice", 1))) << title;
  EXPECT_TRUE(Has(title, Field("sampleRate", 22050)));
  EXPECT_TRUE(Has(title, Field("currentModule", 130)));
  EXPECT_TRUE(Has(page, Field("currentModule", 0)));
  // M opened the menu again, and Esc in it chose no sound instead of leaving the page.
  EXPECT_TRUE(Has(noSound, Field("soundDevice", 255)));
  EXPECT_TRUE(Has(noSound, "\"leaveRequested\": false")) << noSound;

  const Wav wav = ReadWav(dir / "out.wav");
  ASSERT_GT(wav.rate, 0);
  const double keyAt = MachineSeconds(title);  // x is typed at the next idle point
  // Silent while the rate is typed (the detection's probe of the printer ports comes before).
  const double menuAt = MachineSeconds(menu);
  EXPECT_EQ(Levels(wav, menuAt, menuAt + 4), 1u);
  EXPECT_GT(Levels(wav, keyAt - 0.5, keyAt), 20u);                // the title music
  EXPECT_GT(Levels(wav, keyAt, keyAt + 0.25), 20u);               // fading for 320 ms, not cut
  EXPECT_EQ(Levels(wav, keyAt + 0.4, MachineSeconds(page)), 1u);  // then stopped
}

// A module of one looping sawtooth sample of 1000 words: about 4 KB in the player's memory.
void WriteSmallModule(const fs::path& file) {
  std::string bytes(1084 + 1024 + 2000, '\0');
  const auto word = [&](std::size_t at, int v) {
    bytes[at] = static_cast<char>(v >> 8);
    bytes[at + 1] = static_cast<char>(v & 0xFF);
  };
  word(20 + 22, 1000);  // sample 1: length, finetune 0, volume 64, repeat 0..1000
  bytes[20 + 25] = 64;
  word(20 + 28, 1000);
  bytes[950] = 1;  // song length; the order table is all pattern 0
  bytes.replace(1080, 4, "M.K.");
  word(1084, 428);  // row 0, channel 0: period 428, sample 1
  bytes[1084 + 2] = 0x10;
  for (std::size_t i = 0; i < 2000; ++i) bytes[1084 + 1024 + i] = static_cast<char>(i % 64 * 4);
  std::ofstream(file, std::ios::binary) << bytes;
}

TEST(SoundMenuRunTest, WithLittleMemoryTheTitleScreenPlaysTheFirstModuleThatFits) {
  // Messages 130..133 name MUS, MU1, MU2 and MU3; MUS is the demo's title music (about 26 KB).
  struct Case {
    const char* what;
    const char* memoryKb;
    std::vector<const char*> small;  // the modules written small; the others are copies of MUS
    int playing;                     // the message whose module plays, 0 for none
  };
  const std::vector<Case> cases = {
      {"the third module fits", "8", {"MU2", "MU3"}, 132},
      {"only the last module fits", "8", {"MU3"}, 133},
      {"nothing fits", "1", {"MU3"}, 0},
      {"enough memory for the title music", "64", {"MU1", "MU2", "MU3"}, 130},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = DemoBookDir("memory_fallback");
    for (const char* name : {"MUS", "MU1", "MU2", "MU3"}) {
      if (std::find(c.small.begin(), c.small.end(), std::string(name)) != c.small.end()) {
        WriteSmallModule(dir / name);
      } else {
        fs::copy_file(fs::path(LECTOR_DEMO_BOOK) / "MUS", dir / name);
      }
    }
    const RunResult r = RunLector(
        dir, std::string("--lpt 0x378 --script script.txt --wav out.wav --memory ") + c.memoryKb,
        Paced("key 1\nkey 3\nkey 0\nkey 0\nkey 0\nkey b\nstate title.json\nkey x\n"
              "state page.json\n"));
    ASSERT_EQ(r.exitCode, 3) << r.err;
    EXPECT_EQ(r.err, "script ended\n");  // running short of memory is no error to report
    const std::string title = ReadFile(dir / "title.json");
    EXPECT_TRUE(Has(title, Field("soundDevice", 1))) << title;
    EXPECT_TRUE(Has(title, Field("currentModule", c.playing))) << title;
    EXPECT_TRUE(Has(ReadFile(dir / "page.json"), Field("currentModule", 0)));

    const Wav wav = ReadWav(dir / "out.wav");
    ASSERT_GT(wav.rate, 0);
    const double keyAt = MachineSeconds(title);
    const std::size_t heard = Levels(wav, keyAt - 0.5, keyAt);
    if (c.playing == 0) {
      EXPECT_EQ(heard, 1u);
    } else {
      EXPECT_GT(heard, 20u);
    }
  }
}

TEST(SoundMenuRunTest, WithoutTheTitleModuleOrWithNosonTheMenuIsNotOffered) {
  for (const char* args : {"", " /NOSON"}) {
    SCOPED_TRACE(args);
    const fs::path dir = DemoBookDir("no_sound_menu");
    if (*args != '\0') fs::copy_file(fs::path(LECTOR_DEMO_BOOK) / "MUS", dir / "MUS");
    // The first key goes to the title screen, which ends the run on Esc.
    const RunResult r = RunLector(dir, std::string("--script script.txt") + args, "key Esc\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
  }
}

}  // namespace
}  // namespace lector::e2e
