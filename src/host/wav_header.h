// The 44-byte header of a PCM WAV file, shared by the headless host's recording and the speech
// clips.
#pragma once

#include <array>
#include <cstdint>

namespace lector::host {

constexpr std::size_t kWavHeaderBytes = 44;

// The header of `dataBytes` bytes of PCM samples: channels, frames per second, bits per sample.
std::array<std::uint8_t, kWavHeaderBytes> WavHeader(std::uint32_t channels, std::uint32_t rate,
                                                    std::uint32_t bitsPerSample,
                                                    std::uint32_t dataBytes);

}  // namespace lector::host
