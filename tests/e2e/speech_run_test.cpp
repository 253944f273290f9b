// Pages read aloud, seen from the user's side: lector --speak headless into its WAV file, and
// cpzinfo --speak. The voice's samples may change between versions of the voice, so the checks
// are on levels and durations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "host/speech/speech_voice.h"
#include "run_lector.h"

namespace lector::e2e {
namespace {

// The samples of a mono PCM WAV file, on the 8-bit scale (distance from silence, 0..128).
struct Sound {
  int rate = 0;
  int bits = 0;
  std::vector<double> level;

  double Seconds() const { return static_cast<double>(level.size()) / rate; }
};

std::uint32_t Le(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i)
    v = v << 8 | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

Sound ReadMonoWav(const std::filesystem::path& file) {
  const std::string b = ReadFile(file);
  Sound s;
  if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return s;
  if (Le(b, 22, 2) != 1) return s;
  s.rate = static_cast<int>(Le(b, 24, 4));
  s.bits = static_cast<int>(Le(b, 34, 2));
  const std::size_t data = 44, bytes = std::min<std::size_t>(Le(b, 40, 4), b.size() - data);
  if (s.bits == 8) {
    for (std::size_t i = 0; i < bytes; ++i)
      s.level.push_back(std::abs(static_cast<std::uint8_t>(b[data + i]) - 128.0));
  } else if (s.bits == 16) {
    for (std::size_t i = 0; i + 1 < bytes; i += 2)
      s.level.push_back(std::abs(static_cast<std::int16_t>(Le(b, data + i, 2)) / 256.0));
  }
  return s;
}

// Where speech is heard: the first and the last sample louder than a few steps, from `from`
// to `to` (seconds; the end when negative).
struct Voiced {
  double first = -1, last = -1;  // seconds; -1: none
};

Voiced FindVoice(const Sound& s, double from = 0, double to = -1) {
  constexpr double kHeard = 4;
  Voiced v;
  const std::size_t end =
      to < 0 ? s.level.size() : std::min(s.level.size(), static_cast<std::size_t>(to * s.rate));
  for (auto i = static_cast<std::size_t>(from * s.rate); i < end; ++i) {
    if (s.level[i] <= kHeard) continue;
    const double t = static_cast<double>(i) / s.rate;
    if (v.first < 0) v.first = t;
    v.last = t;
  }
  return v;
}

// The root-mean-square level over `seconds` from `from`.
double Rms(const Sound& s, double from, double seconds) {
  const auto a = static_cast<std::size_t>(from * s.rate);
  const auto n = static_cast<std::size_t>(seconds * s.rate);
  double sum = 0;
  for (std::size_t i = a; i < a + n && i < s.level.size(); ++i) sum += s.level[i] * s.level[i];
  return std::sqrt(sum / static_cast<double>(n));
}

// The share of half-second windows from `from` to `to` in which speech is heard.
double VoicedShare(const Sound& s, double from, double to) {
  int windows = 0, voiced = 0;
  for (double t = from; t + 0.5 <= to; t += 0.5, ++windows)
    if (FindVoice(s, t, t + 0.5).first >= 0) ++voiced;
  return windows ? static_cast<double>(voiced) / windows : 0;
}

class SpeechRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string why = host::SpeechUnavailable();
    if (!why.empty()) GTEST_SKIP() << why;
  }

  // A page read aloud by cpzinfo into a fresh WAV file.
  static Sound SpokenPage(const std::filesystem::path& book, int page) {
    const std::string name = "page" + std::to_string(page) + ".wav";
    const RunResult r = RunProgram(book, "src/app/cpzinfo/cpzinfo",
                                   ". --speak " + std::to_string(page) + " " + name);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return ReadMonoWav(book / name);
  }
};

TEST_F(SpeechRunTest, CpzinfoWritesOnePagesSpeechAsA16BitWavOfItsLength) {
  const auto dir = DemoBookDir("speak_info");
  const RunResult r = RunProgram(dir, "src/app/cpzinfo/cpzinfo", ". --speak 66 out.wav");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const Sound s = ReadMonoWav(dir / "out.wav");
  EXPECT_EQ(s.bits, 16);
  EXPECT_EQ(s.rate, 22050);
  char line[80];
  std::snprintf(line, sizeof line, "page 66: %.1f s of speech at 22050 Hz\n", s.Seconds());
  EXPECT_EQ(r.out, line);
  // A Spanish voice says some 10 to 25 characters a second: page 66 holds 57.
  const std::string text = RunProgram(dir, "src/app/cpzinfo/cpzinfo", ". --text 66").out;
  EXPECT_GT(s.Seconds(), static_cast<double>(text.size()) / 25);
  EXPECT_LT(s.Seconds(), static_cast<double>(text.size()) / 10);
  const Voiced v = FindVoice(s);
  EXPECT_LT(v.first, 0.5);
  EXPECT_GT(v.last, s.Seconds() - 0.5);
  EXPECT_GT(Rms(s, v.first, v.last - v.first), 3);
}

TEST_F(SpeechRunTest, CpzinfoRefusesAPageTheBookHasNot) {
  const auto dir = DemoBookDir("speak_info_bad");
  const RunResult r = RunProgram(dir, "src/app/cpzinfo/cpzinfo", ". --speak 999 out.wav");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("cpzinfo: the book has no page 999"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "out.wav"));
}

TEST_F(SpeechRunTest, EachPageIsReadWhenShownAndTheNextPageCutsItOff) {
  const auto dir = DemoBookDir("speak_run");
  const Sound start = SpokenPage(dir, -1), later = SpokenPage(dir, 66);
  ASSERT_GT(start.Seconds(), 15);  // far longer than the page is shown
  // The title screen, the start page (-1) for six seconds, then page 66 through the go-to-page
  // dialog, and time for all of its speech and what would be left of the start page's.
  const std::string script = Paced(
      "key Enter\nstate start.json\nwait 4000\nkey P\ntext 66\nkey Enter\nstate end.json\n"
      "wait 25000\nkey Esc\nkey Esc\n");
  RunResult r = RunLector(dir, "--script script.txt --speed max --speak --wav speech.wav", script);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_TRUE(Has(ReadFile(dir / "start.json"), Field("currentPage", -1)));
  ASSERT_TRUE(Has(ReadFile(dir / "end.json"), Field("currentPage", 66)));
  r = RunLector(dir, "--script script.txt --speed max --wav silent.wav", script);
  ASSERT_EQ(r.exitCode, 0) << r.err;

  const Sound spoken = ReadMonoWav(dir / "speech.wav"), silent = ReadMonoWav(dir / "silent.wav");
  ASSERT_EQ(spoken.bits, 8);
  EXPECT_NEAR(spoken.Seconds(), silent.Seconds(), 0.1);
  constexpr double kAfterStartUp = 0.2;  // the devices' probe clicks at power-on
  EXPECT_LT(FindVoice(silent, kAfterStartUp).first, 0);

  const Voiced heard = FindVoice(spoken, kAfterStartUp);
  ASSERT_GE(heard.first, 0);
  const Voiced startVoice = FindVoice(start), laterVoice = FindVoice(later);
  // Six seconds of the start page (its speech cut off), then all of page 66's.
  constexpr double kShown = 6.0;
  EXPECT_NEAR(heard.last - heard.first, kShown - startVoice.first + laterVoice.last, 0.3);
  EXPECT_GT(VoicedShare(spoken, heard.first, heard.first + kShown - 0.5), 0.6);
  EXPECT_GT(spoken.Seconds(), heard.first + start.Seconds());  // room for the start page's rest
  // At the voice's own level: the 16-bit voice is mixed on the 8-bit scale.
  const double ratio = Rms(spoken, heard.first, 4) / Rms(start, startVoice.first, 4);
  EXPECT_GT(ratio, 0.7);
  EXPECT_LT(ratio, 1.4);
}

}  // namespace
}  // namespace lector::e2e
