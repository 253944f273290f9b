// The web page's resampling of the machine's output: levels between frames, what a pull can
// take, a new rate starting anew, and silence past the queue.
#include <gtest/gtest.h>

#include <vector>

#include "host/linear_resampler.h"

namespace lector::host {
namespace {

std::vector<float> Pull(LinearResampler& r, int frames, int* sounding = nullptr) {
  std::vector<float> out(static_cast<std::size_t>(frames) * 2, 9.0f);
  const int s = r.Pull(out.data(), frames);
  if (sounding) *sounding = s;
  return out;
}

TEST(LinearResampler, DoubledRateFallsHalfwayBetweenFrames) {
  LinearResampler r(48000);
  const sound::Frame frames[] = {{128, 64}, {192, 128}, {255, 0}};
  r.Put(frames, 24000);
  EXPECT_EQ(r.Available(), 4);
  int sounding = 0;
  const std::vector<float> out = Pull(r, 4, &sounding);
  // Left 0, 0.5, 127/128 and right −0.5, 0, −1, taken at 0, 0.5, 1 and 1.5.
  const std::vector<float> expected = {
      0.0f, -0.5f, 0.25f, -0.25f, 0.5f, 0.0f, (0.5f + 127.0f / 128) / 2, -0.5f};
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6) << i;
  EXPECT_EQ(sounding, 4);
}

TEST(LinearResampler, ANewRateStartsAnewAndAnEmptyQueueIsSilent) {
  LinearResampler r(44100);
  const sound::Frame loud[] = {{255, 255}, {255, 255}, {255, 255}};
  r.Put(loud, 11025);
  const sound::Frame quiet[] = {{128, 128}, {128, 128}};
  r.Put(quiet, 22050);
  EXPECT_EQ(r.Available(), 2);
  int sounding = -1;
  for (const float v : Pull(r, 5, &sounding)) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(sounding, 0);
  EXPECT_EQ(r.Available(), 0);
}

TEST(LinearResampler, ALowerRateSkipsFramesAndKeepsItsPlace) {
  LinearResampler r(10000);
  std::vector<sound::Frame> ramp;
  for (int i = 0; i < 9; ++i)
    ramp.push_back({static_cast<std::uint8_t>(128 + 8 * i), static_cast<std::uint8_t>(128)});
  r.Put(ramp, 25000);  // 2.5 frames in per frame out
  EXPECT_EQ(r.Available(), 4);
  const std::vector<float> first = Pull(r, 2);
  const std::vector<float> second = Pull(r, 2);
  // Positions 0, 2.5, then 5 and 7.5 after the first pull.
  EXPECT_NEAR(first[0], 0.0f, 1e-6);
  EXPECT_NEAR(first[2], 20.0f / 128, 1e-6);
  EXPECT_NEAR(second[0], 40.0f / 128, 1e-6);
  EXPECT_NEAR(second[2], 60.0f / 128, 1e-6);
}

}  // namespace
}  // namespace lector::host
