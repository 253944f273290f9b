// The sound device table's fixed contents: each entry's name, its port before detection and its
// kind. The speaker's entry holds the speaker timer's port; no sound holds a port no device has.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "music/sound_device_table.h"

namespace lector::music {

struct InitialEntry {
  std::string_view name;
  std::uint16_t port;
  std::uint8_t kind;
};

constexpr std::array<InitialEntry, kSoundDevices> kInitialEntries{{
    {"PC speaker", 0x42, kKindSpeaker},
    {"DAC on LPT1", 0, kKindDac},
    {"DAC on LPT2", 0, kKindDac},
    {"DAC on LPT3", 0, kKindDac},
    {"Stereo DAC LPT1+LPT2", 0, kKindStereoPair},
    {"Mono DAC LPT1+LPT2", 0, kKindMonoPair},
    {"Reserved", 0, kKindReserved},
    {"Sound Blaster 2x0", 0, kKindSoundBlaster},
    {"User mono DAC", 0, kKindDac},
    {"User stereo DAC", 0, kKindStereoPair},
    {"Stereo-on-1 LPTx", 0, kKindStereoOn1},
    {"Sound Source LPT1", 0, kKindSoundSource},
    {"Sound Source LPT2", 0, kKindSoundSource},
    {"Sound Source LPT3", 0, kKindSoundSource},
    {"Four channels", 0, kKindReserved},
    {"No sound", 0xFFFF, kKindReserved},
}};

}  // namespace lector::music
