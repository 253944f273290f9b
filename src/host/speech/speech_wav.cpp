// Writing a clip of speech as a 16-bit WAV file.
#include "host/speech/speech_wav.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace lector::host {
namespace {

constexpr std::uint32_t kBytesPerSample = 2;

template <std::size_t N>
void Put(std::array<char, N>& to, std::size_t& at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) to[at++] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

template <std::size_t N>
void PutTag(std::array<char, N>& to, std::size_t& at, const char* tag) {
  for (int i = 0; i < 4; ++i) to[at++] = tag[i];
}

}  // namespace

bool WriteSpeechWav(const std::filesystem::path& file, const SpeechClip& clip) {
  const auto rate = static_cast<std::uint32_t>(clip.rate);
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size()) * kBytesPerSample;
  std::array<char, 44> header{};
  std::size_t at = 0;
  PutTag(header, at, "RIFF");
  Put(header, at, 36 + dataBytes, 4);
  PutTag(header, at, "WAVE");
  PutTag(header, at, "fmt ");
  Put(header, at, 16, 4);
  Put(header, at, 1, 2);  // PCM
  Put(header, at, 1, 2);  // mono
  Put(header, at, rate, 4);
  Put(header, at, rate * kBytesPerSample, 4);  // bytes per second
  Put(header, at, kBytesPerSample, 2);         // bytes per sample frame
  Put(header, at, 16, 2);
  PutTag(header, at, "data");
  Put(header, at, dataBytes, 4);
  std::ofstream out(file, std::ios::binary);
  out.write(header.data(), static_cast<std::streamsize>(header.size()));
  std::array<char, kBytesPerSample> sample{};
  for (const std::int16_t s : clip.samples) {
    std::size_t pos = 0;
    Put(sample, pos, static_cast<std::uint16_t>(s), 2);
    out.write(sample.data(), kBytesPerSample);
  }
  out.close();
  return !out.fail();
}

}  // namespace lector::host
