// Rendering of the speaker's tones into a WAV file.
#include "host/headless/wav_file.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

namespace lector::host {
namespace {

constexpr std::int16_t kLevel = 8000;

void PutLe(std::ofstream& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::int64_t SampleAt(std::int64_t ns) {
  return ns * kWavRate / 1'000'000'000;
}

}  // namespace

bool WriteSpeakerWav(const std::filesystem::path& file, const Machine& m) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(SampleAt(m.timing.now)), 0);
  std::vector<console::Tone> tones = m.console.tones;
  if (m.console.speakerHz > 0)
    tones.push_back({m.console.speakerHz, 0, m.console.speakerSince, m.timing.now});
  for (const auto& t : tones) {
    const std::int64_t first = SampleAt(t.startNs);
    const std::int64_t last =
        std::min<std::int64_t>(SampleAt(t.endNs), static_cast<std::int64_t>(samples.size()));
    for (std::int64_t i = first; i < last; ++i) {
      // Which half of the square wave's period the sample falls in.
      const bool high = ((i - first) * 2 * t.hz / kWavRate) % 2 == 0;
      samples[static_cast<std::size_t>(i)] = high ? kLevel : -kLevel;
    }
  }
  std::ofstream out(file, std::ios::binary);
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  PutLe(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, 1, 2);  // mono
  PutLe(out, kWavRate, 4);
  PutLe(out, kWavRate * 2, 4);
  PutLe(out, 2, 2);
  PutLe(out, 16, 2);
  out.write("data", 4);
  PutLe(out, dataBytes, 4);
  for (std::int16_t s : samples) PutLe(out, static_cast<std::uint16_t>(s), 2);
  return static_cast<bool>(out.flush());
}

}  // namespace lector::host
