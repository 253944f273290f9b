// One channel's state for the music tick: the cell it plays, its sample, period, volume and the
// memory of every effect that continues from row to row.
#pragma once

#include <array>
#include <cstdint>

namespace lector::music {

struct ChannelState {
  std::array<std::uint8_t, 4> cell{};  // the current pattern cell
  std::uint8_t block = 0;              // sample number whose block the channel plays; 0 = none
  std::int32_t lengthLess3 = 0;        // sample length in words, less 3
  std::uint16_t loopStart = 0;         // words
  std::uint16_t repeatLength = 0;      // words
  std::uint16_t period = 0;
  std::uint8_t finetune = 0;  // 0..15
  std::uint8_t volume = 0;    // 0..64
  std::uint8_t portamentoSpeed = 0;
  std::uint16_t portamentoTarget = 0;
  bool portamentoDown = false;  // the target is a lower period
  std::uint8_t vibratoSpeed = 0, vibratoDepth = 0, vibratoPosition = 0;  // position 0..63
  std::uint8_t tremoloSpeed = 0, tremoloDepth = 0, tremoloPosition = 0;
  std::uint8_t waveControl = 0;  // vibrato in the low nibble, tremolo in the high nibble
  bool glissando = false;
  std::uint8_t invertLoopSpeed = 0;
  std::uint8_t sampleOffset = 0;  // the last 9xx parameter
  std::uint8_t loopRow = 0, loopCount = 0;
  std::uint8_t invertLoopCounter = 0;
  std::uint8_t masterVolume = 255;
};

}  // namespace lector::music
