// The sound device table as it stands before any detection.
#include "music/sound_device_table.h"

#include <algorithm>
#include <string_view>

#include "music/sound_device_entries.h"

namespace lector::music {

SoundDeviceTable InitialSoundDeviceTable() {
  SoundDeviceTable table{};
  for (std::size_t i = 0; i < kSoundDevices; ++i) {
    const InitialEntry& e = kInitialEntries[i];
    std::copy_n(e.name.begin(), std::min(e.name.size(), table[i].name.size() - 1),
                table[i].name.begin());
    table[i].port = e.port;
    table[i].kind = e.kind;
  }
  return table;
}

}  // namespace lector::music
