// Writing a clip of speech as a 16-bit WAV file.
#include "host/speech/speech_wav.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "host/wav_header.h"

namespace lector::host {

// Lays the samples out low byte first, whatever the host's byte order, and writes them after a
// header for one 16-bit channel.
bool WriteSpeechWav(const std::filesystem::path& file, const SpeechClip& clip) {
  std::vector<char> data;
  data.reserve(clip.samples.size() * 2);
  for (const std::int16_t s : clip.samples) {
    // Unsigned, so that the shift brings in zeros: -2 becomes 0xFFFE and is stored as FE FF.
    const auto u = static_cast<std::uint16_t>(s);
    data.push_back(static_cast<char>(u & 0xFF));
    data.push_back(static_cast<char>(u >> 8));
  }
  const auto header = WavHeader(1, static_cast<std::uint32_t>(clip.rate), 16,
                                static_cast<std::uint32_t>(data.size()));
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(header.data()), kWavHeaderBytes);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  // Closing flushes the buffer, so it must come before the check to catch a write that fails only
  // then.
  out.close();
  return !out.fail();
}

}  // namespace lector::host
