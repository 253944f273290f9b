// The row sequence of a module as the independent reference player (libxmp) plays it, and as
// this engine plays it, in one form for comparing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lector::music {

struct RowRecord {
  int position = 0, row = 0, speed = 0;
  std::array<int, 4> period{};
  std::array<int, 4> volume{};  // as heard: 0 while the channel's voice is silent
  // This engine only: what explains a difference.
  std::array<std::array<std::uint8_t, 4>, 4> cell{};
  std::array<bool, 4> hadSample{}, portamentoPending{};
};

// libxmp in its tracker mode, until the song first goes back to a position already played.
std::vector<RowRecord> ReferenceRows(const std::string& file);
// This engine with endMode 4, until the song first goes back to a position already played.
std::vector<RowRecord> EngineRows(const std::string& file);

}  // namespace lector::music
