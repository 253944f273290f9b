// The headless audio output: the machine's samples on its time line, as an 8-bit WAV file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "host/headless/wav_file.h"
#include "platform/console/console.h"
#include "platform/machine.h"

namespace lector::host {
namespace {

struct Wav {
  int channels = 0, rate = 0, bits = 0;
  std::string data;
};

Wav Read(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  const std::string b = contents.str();
  const auto le = [&b](std::size_t at, int bytes) {
    int v = 0;
    for (int i = bytes - 1; i >= 0; --i)
      v = v << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
  };
  EXPECT_EQ(b.substr(0, 4), "RIFF");
  EXPECT_EQ(static_cast<std::size_t>(le(40, 4)), b.size() - 44);
  return {le(22, 2), le(24, 4), le(34, 2), b.substr(44)};
}

// Records the machine's samples from now on.
struct Recording {
  explicit Recording(Machine& machine) : m(machine) {
    sound::SetFrameSink(m, [this](std::span<const sound::Frame> frames, int rate, bool timerRate) {
      wav.Add(frames, rate, timerRate);
    });
  }
  ~Recording() { sound::SetFrameSink(m, nullptr); }
  Wav Written() {
    sound::RunDueInterrupts(m);
    const std::string file = testing::TempDir() + "recording.wav";
    EXPECT_TRUE(wav.Write(file));
    return Read(file);
  }
  Machine& m;
  WavRecorder wav;
};

TEST(WavFileTest, SpeakerToneSoundsWhereItWasPlayedAtTheFixedRate) {
  Machine m;
  Recording rec(m);
  console::Delay(m, 100);
  console::Sound(m, 441);
  console::Delay(m, 200);
  console::NoSound(m);
  console::Delay(m, 100);
  const Wav w = rec.Written();
  EXPECT_EQ(w.channels, 1);
  EXPECT_EQ(w.bits, 8);
  EXPECT_EQ(w.rate, sound::kFixedFrameRate);
  ASSERT_EQ(w.data.size(), static_cast<std::size_t>(sound::kFixedFrameRate * 4 / 10));
  int changes = 0;
  for (std::size_t i = sound::kFixedFrameRate / 10 + 1; i < sound::kFixedFrameRate * 3 / 10; ++i)
    changes += w.data[i] != w.data[i - 1];
  EXPECT_NEAR(changes, 2 * 441 / 5, 2);  // two edges a period for a fifth of a second
  EXPECT_EQ(static_cast<unsigned char>(w.data[10]), 128);
  EXPECT_EQ(static_cast<unsigned char>(w.data[w.data.size() - 10]), 128);
}

// A timer routine at 1193182 / 100 Hz writing a rising ramp to the DAC of printer port 1.
TEST(WavFileTest, TimerRoutineSamplesComeAtTheTimerRateWithTheirLevels) {
  Machine m;
  Recording rec(m);
  const sound::InterruptRoutine bios = sound::GetTimerVector(m);
  std::uint8_t next = 0;
  sound::SetTimerVector(m, [&next](Machine& mm) {
    sound::PortOut(mm, 0x378, next++);
    sound::PortOut(mm, 0x20, 0x20);
  });
  sound::PortOut(m, 0x43, 0x34);
  sound::PortOut(m, 0x40, 100);
  sound::PortOut(m, 0x40, 0);
  console::Delay(m, 500);
  sound::PortOut(m, 0x21, 0xFF);
  sound::SetTimerVector(m, bios);
  const Wav w = rec.Written();
  EXPECT_EQ(w.rate, 11932);
  EXPECT_EQ(w.channels, 1);
  // Half a second at 11931.82 interrupts a second, each one sample.
  EXPECT_NEAR(static_cast<double>(w.data.size()), 11931.82 / 2, 2);
  for (std::size_t i = 1; i < 1000; ++i)
    EXPECT_EQ(static_cast<unsigned char>(w.data[i]),
              static_cast<unsigned char>(static_cast<unsigned char>(w.data[i - 1]) + 1))
        << i;
}

// Runs longer than the recorder's pieces keep their frames in order: a fixed-rate run of 70000
// frames at half the file's rate (each frame about twice), then a timer run of 70000 frames as
// they are.
TEST(WavFileTest, LongRunsKeepTheirFramesInOrderAcrossTheRecordersPieces) {
  constexpr std::size_t kFrames = 70000;
  const auto frames = [](int factor) {
    std::vector<sound::Frame> f(kFrames);
    for (std::size_t i = 0; i < kFrames; ++i) {
      const auto v = static_cast<std::uint8_t>(i * static_cast<std::size_t>(factor) ^ i >> 10);
      f[i] = {v, v};
    }
    return f;
  };
  const std::vector<sound::Frame> fixed = frames(7), timer = frames(13);
  WavRecorder wav;
  for (std::size_t at = 0; at < kFrames; at += 4096)  // in blocks, as the clock hands them over
    wav.Add(std::span(fixed).subspan(at, std::min<std::size_t>(4096, kFrames - at)), 22050, false);
  wav.Add(timer, 44100, true);
  const std::string file = testing::TempDir() + "long_runs.wav";
  ASSERT_TRUE(wav.Write(file));
  const Wav w = Read(file);
  EXPECT_EQ(w.rate, 44100);
  ASSERT_EQ(w.data.size(), 3 * kFrames);
  // Where a file frame falls on the start of a fixed-rate frame, rounding may take the one before.
  for (std::size_t i = 1; i < 2 * kFrames; ++i) {
    const auto v = static_cast<std::uint8_t>(w.data[i]);
    ASSERT_TRUE(v == fixed[i / 2].left || v == fixed[(i - 1) / 2].left) << i;
  }
  for (std::size_t i = 0; i < kFrames; ++i)
    ASSERT_EQ(static_cast<std::uint8_t>(w.data[2 * kFrames + i]), timer[i].left) << i;
}

// /dev/full refuses writes as a full disk does. The recording is shorter than one buffer, so the
// failure comes only when the last bytes go out, and still fails the write.
TEST(WavFileTest, AFullDiskIsAFailedWrite) {
  Machine m;
  Recording rec(m);
  console::Sound(m, 441);
  console::Delay(m, 50);
  console::NoSound(m);
  sound::RunDueInterrupts(m);
  EXPECT_FALSE(rec.wav.Write("/dev/full"));
  EXPECT_FALSE(rec.wav.Write("/nonexistent/recording.wav"));
}

}  // namespace
}  // namespace lector::host
