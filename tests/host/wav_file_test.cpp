// The headless audio output: the speaker's tones on the machine's time line.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "host/headless/wav_file.h"
#include "platform/console/console.h"

namespace lector::host {
namespace {

TEST(WavFileTest, ToneSoundsWhereItWasPlayedAndSilenceElsewhere) {
  Machine m;
  console::Delay(m, 100);
  console::Sound(m, 441);
  console::Delay(m, 200);
  console::NoSound(m);
  console::Delay(m, 100);
  const std::string file = testing::TempDir() + "speaker.wav";
  ASSERT_TRUE(WriteSpeakerWav(file, m));
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.substr(0, 4), "RIFF");
  const std::size_t count = (bytes.size() - 44) / 2;
  EXPECT_EQ(count, static_cast<std::size_t>(kWavRate * 4 / 10));
  auto sample = [&bytes](std::size_t i) {
    const auto lo = static_cast<unsigned char>(bytes[44 + 2 * i]);
    const auto hi = static_cast<unsigned char>(bytes[45 + 2 * i]);
    return static_cast<std::int16_t>(lo | (hi << 8));
  };
  int changes = 0;
  for (std::size_t i = kWavRate / 10 + 1; i < kWavRate * 3 / 10; ++i)
    changes += sample(i) != sample(i - 1);
  EXPECT_NEAR(changes, 2 * 441 / 5, 2);  // two edges a period for a fifth of a second
  EXPECT_EQ(sample(10), 0);
  EXPECT_EQ(sample(count - 10), 0);
}

}  // namespace
}  // namespace lector::host
