// The sixteen sound devices a..p: their names, the ports detection found for them, and the kind
// that chooses the port set-up and the output piece of the sample handler.
#pragma once

#include <array>
#include <cstdint>

namespace lector::music {

constexpr std::size_t kSoundDevices = 16;
constexpr std::uint8_t kNoSound = 255;  // the device number of entry p

struct SoundDeviceEntry {
  std::array<char, 22> name{};  // zero-terminated
  std::uint16_t port = 0;       // 0 = not present
  std::uint16_t secondPort = 0;
  std::uint8_t kind = 0;
};

using SoundDeviceTable = std::array<SoundDeviceEntry, kSoundDevices>;

// Device kinds.
constexpr std::uint8_t kKindSpeaker = 0;
constexpr std::uint8_t kKindSoundBlaster = 1;
constexpr std::uint8_t kKindDac = 2;
constexpr std::uint8_t kKindStereoPair = 4;
constexpr std::uint8_t kKindMonoPair = 5;
constexpr std::uint8_t kKindStereoOn1 = 7;
constexpr std::uint8_t kKindSoundSource = 8;
constexpr std::uint8_t kKindReserved = 9;

// Entries by letter.
constexpr std::size_t kEntrySpeaker = 0;            // a
constexpr std::size_t kEntryFirstDac = 1;           // b, c, d
constexpr std::size_t kEntryStereoPair = 4;         // e
constexpr std::size_t kEntryMonoPair = 5;           // f
constexpr std::size_t kEntrySoundBlaster = 7;       // h
constexpr std::size_t kEntryStereoOn1 = 10;         // k
constexpr std::size_t kEntryFirstSoundSource = 11;  // l, m, n
constexpr std::size_t kEntryNoSound = 15;           // p

// The table before detection: only the speaker and no sound are present.
SoundDeviceTable InitialSoundDeviceTable();

}  // namespace lector::music
