// The demo music's instruments, synthesized: a kick drum, a snare, a hi-hat, a saw bass, a bell,
// a square lead and a soft triangle pad.
#include <cmath>
#include <numbers>

#include "demo_music.h"

namespace lector::demo {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

std::int8_t Clip(double v) {
  return static_cast<std::int8_t>(std::lround(std::fmax(-127.0, std::fmin(127.0, v))));
}

// A small linear-congruential noise source, the same on every build.
struct Noise {
  std::uint32_t state = 12345;
  double Next() {
    state = state * 1103515245u + 12345u;
    return static_cast<double>((state >> 16) & 0x7FFF) / 16383.5 - 1.0;
  }
};

// One cycle of `cycle` bytes of a wave, repeated `cycles` times.
template <typename Wave>
std::vector<std::int8_t> Cycles(int cycle, int cycles, Wave wave) {
  std::vector<std::int8_t> d;
  for (int c = 0; c < cycles; ++c) {
    for (int i = 0; i < cycle; ++i) d.push_back(Clip(wave(static_cast<double>(i) / cycle)));
  }
  return d;
}

std::vector<std::int8_t> Kick() {
  std::vector<std::int8_t> d;
  double phase = 0;
  for (int i = 0; i < 3000; ++i) {
    const double t = i / 3000.0;
    phase += kTwoPi * (0.06 * (1 - t) + 0.008);
    d.push_back(Clip(120 * std::exp(-3.5 * t) * std::sin(phase)));
  }
  return d;
}

std::vector<std::int8_t> Snare() {
  std::vector<std::int8_t> d;
  Noise noise;
  for (int i = 0; i < 2400; ++i) {
    const double t = i / 2400.0;
    const double tone = std::sin(kTwoPi * i / 40.0) * std::exp(-12 * t);
    d.push_back(Clip(110 * (0.7 * noise.Next() * std::exp(-5 * t) + 0.5 * tone)));
  }
  return d;
}

std::vector<std::int8_t> HiHat() {
  std::vector<std::int8_t> d;
  Noise noise{987};
  double last = 0;
  for (int i = 0; i < 800; ++i) {
    const double n = noise.Next();
    d.push_back(Clip(90 * (n - last) * std::exp(-6.0 * i / 800)));  // differenced: bright
    last = n;
  }
  return d;
}

// A bell: a decaying attack of inharmonic partials, then a looped plain sine.
std::vector<std::int8_t> Bell() {
  std::vector<std::int8_t> d;
  for (int i = 0; i < 2048; ++i) {
    const double t = i / 2048.0;
    const double x = kTwoPi * i / 32.0;
    d.push_back(Clip(100 *
                     (std::sin(x) + 0.5 * std::exp(-4 * t) * std::sin(2.76 * x) +
                      0.25 * std::exp(-6 * t) * std::sin(5.4 * x)) /
                     1.3));
  }
  const std::vector<std::int8_t> tail =
      Cycles(32, 8, [](double p) { return 76 * std::sin(kTwoPi * p); });
  d.insert(d.end(), tail.begin(), tail.end());
  return d;
}

}  // namespace

std::vector<SynthSample> SynthesizeSamples() {
  std::vector<SynthSample> s;
  s.push_back({"kick", Kick(), 64, 0, 1});
  s.push_back({"snare", Snare(), 48, 0, 1});
  s.push_back({"hihat", HiHat(), 32, 0, 1});
  s.push_back({"saw bass", Cycles(64, 4, [](double p) { return 100 * (2 * p - 1); }), 52, 0, 128});
  SynthSample bell{"bell", Bell(), 44, 0, 0};
  bell.repeatStart = 2048 / 2;
  bell.repeatLength = 256 / 2;
  s.push_back(bell);
  s.push_back(
      {"square lead", Cycles(32, 4, [](double p) { return p < 0.5 ? 70.0 : -70.0; }), 40, 0, 64});
  s.push_back({"triangle pad",
               Cycles(32, 4, [](double p) { return 100 * (p < 0.5 ? 4 * p - 1 : 3 - 4 * p); }), 36,
               0, 64});
  return s;
}

}  // namespace lector::demo
