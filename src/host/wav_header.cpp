// WavHeader.
#include "host/wav_header.h"

#include <algorithm>

namespace lector::host {
namespace {

// Builds the header front to back: PutTag and PutLe each advance the same write pointer, so the
// order of the calls is the file's layout and their widths must add up to kWavHeaderBytes.
void PutLe(std::uint8_t*& at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) *at++ = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

// The array of 5 includes the literal's terminating zero, which is not copied.
void PutTag(std::uint8_t*& at, const char (&tag)[5]) {
  at = std::copy(tag, tag + 4, at);
}

}  // namespace

std::array<std::uint8_t, kWavHeaderBytes> WavHeader(std::uint32_t channels, std::uint32_t rate,
                                                    std::uint32_t bitsPerSample,
                                                    std::uint32_t dataBytes) {
  // Two channels of 16 bits give 4 bytes.
  const std::uint32_t frameBytes = channels * bitsPerSample / 8;
  std::array<std::uint8_t, kWavHeaderBytes> header{};
  std::uint8_t* at = header.data();
  PutTag(at, "RIFF");
  // The RIFF size leaves out its own tag and size field, 44 - 8 = 36, so 1000 data bytes give
  // 1036.
  PutLe(at, 36 + dataBytes, 4);
  PutTag(at, "WAVE");
  PutTag(at, "fmt ");
  PutLe(at, 16, 4);
  PutLe(at, 1, 2);  // PCM
  PutLe(at, channels, 2);
  PutLe(at, rate, 4);
  PutLe(at, rate * frameBytes, 4);  // bytes per second
  PutLe(at, frameBytes, 2);         // bytes per sample frame
  PutLe(at, bitsPerSample, 2);
  PutTag(at, "data");
  PutLe(at, dataBytes, 4);
  return header;
}

}  // namespace lector::host
