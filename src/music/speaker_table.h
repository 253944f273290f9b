// The speaker's timer counts for each mixed sample, indexed by the sample taken as 0..255: the
// samples 0..127 give 32 down to 1 and −128..−1 give 64 down to 33, steepest near zero. Built
// from anchor points joined by straight lines.
#pragma once

#include <array>
#include <cstdint>

namespace lector::music {

namespace speaker_detail {

struct Anchor {
  int sample, count;
};

// Each side's anchors from the sample nearest zero outwards.
constexpr std::array<Anchor, 5> kUpper{{{0, 32}, {16, 17}, {32, 11}, {64, 7}, {127, 1}}};
constexpr std::array<Anchor, 4> kLower{{{-1, 33}, {-32, 54}, {-64, 58}, {-128, 64}}};

template <std::size_t N>
constexpr int Interpolate(const std::array<Anchor, N>& anchors, int sample) {
  for (std::size_t i = 0; i + 1 < N; ++i) {
    const Anchor a = anchors[i], b = anchors[i + 1];
    const bool within = a.sample <= b.sample ? sample >= a.sample && sample <= b.sample
                                             : sample <= a.sample && sample >= b.sample;
    if (within) {
      int rise = (b.count - a.count) * (sample - a.sample);
      int span = b.sample - a.sample;
      if (span < 0) rise = -rise, span = -span;
      // To the nearest count.
      const int step =
          rise >= 0 ? (2 * rise + span) / (2 * span) : -((-2 * rise + span) / (2 * span));
      return a.count + step;
    }
  }
  return anchors[N - 1].count;
}

constexpr std::array<std::uint8_t, 256> MakeSpeakerTable() {
  std::array<std::uint8_t, 256> table{};
  for (int i = 0; i < 256; ++i) {
    const int sample = i < 128 ? i : i - 256;
    const int count = sample >= 0 ? Interpolate(kUpper, sample) : Interpolate(kLower, sample);
    table[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(count);
  }
  return table;
}

}  // namespace speaker_detail

constexpr std::array<std::uint8_t, 256> kSpeakerTable = speaker_detail::MakeSpeakerTable();

}  // namespace lector::music
