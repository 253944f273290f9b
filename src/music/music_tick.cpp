// The music tick: the row clock, reading the rows of the pattern, pattern delays and loops, and
// the move to the next order position.
#include "music/music_tick.h"

#include "music/channel_effects.h"

namespace lector::music {

namespace {

// Steps the song through its rows, one call per tick. A row is read when the tick count reaches
// the speed; the ticks between only run channel effects. Requests for a delay, a loop or a jump
// sit in flags of the song state and, on a row tick, are consumed after the row offset has moved
// on. The song must be started after loading, because the step numerator depends on big-sample
// mode.
constexpr std::uint16_t kRowBytes = 16;

void NextOrderPosition(SongState& s) {
  if (s.endMode == kEndAfterFirstPattern) {
    s.stopFlag = true;
    return;
  }
  s.rowOffset = static_cast<std::uint16_t>(s.breakRow * kRowBytes);
  s.breakRow = 0;
  s.jumpPending = false;
  // From 127 this wraps to 0, so the order table is not read past its 128 entries.
  s.orderPosition = static_cast<std::uint8_t>((s.orderPosition + 1) % kOrderEntries);
  if (s.orderPosition >= s.songLength) {
    if (s.endMode == kEndRepeat) {
      s.orderPosition = 0;
    } else {
      s.stopFlag = true;
    }
  }
  if (s.orderPosition <= s.playedPosition) ++s.laps;
}

void ReadRow(ModulePlayer& p) {
  SongState& s = p.song;
  const std::vector<std::uint8_t>& block = p.module.headerAndPatterns;
  const std::size_t pattern = block[kOrderTableOffset + s.orderPosition];
  // Pattern 2, row 3 lies at 1084 + 2048 + 48 = 3180.
  const std::size_t at = kHeaderSize + pattern * kPatternSize + s.rowOffset;
  s.row = static_cast<std::uint8_t>(s.rowOffset / kRowBytes);
  s.playedPosition = s.orderPosition;
  for (std::size_t ch = 0; ch < kChannels; ++ch) ProcessCell(p, ch, &block[at + 4 * ch]);
}

}  // namespace

void StartSong(ModulePlayer& p, std::uint16_t rate) {
  SongState& s = p.song;
  s.sampleRate = rate;
  // A rate of 13000 gives 91; rates below 4661 would not fit the byte.
  s.timerDivisor = static_cast<std::uint8_t>(kTimerClock / rate);
  s.stepNumerator = std::uint32_t{s.timerDivisor} * (s.bigSampleMode ? 384u : 768u);
  s.samplesPerBiosTick = std::uint32_t{rate} * 10 / 182;
  s.samplesPerMusicTick = static_cast<std::uint16_t>(rate / 51);
  s.speed = 6;
  s.tick = 0;
  s.rowOffset = 0;
  s.row = 0;
  s.orderPosition = 0;
  s.playedPosition = 0;
  s.laps = 0;
  s.stopFlag = false;
  s.breakRow = 0;
  s.jumpPending = false;
  s.patternDelay = 0;
  s.patternDelayRunning = 0;
  s.patternLoopJump = false;
  p.voices = {};
  p.channels = {};
}

void MusicTick(ModulePlayer& p) {
  SongState& s = p.song;
  if (s.stopFlag) return;
  ++s.tick;
  if (s.tick < s.speed) {
    for (std::size_t ch = 0; ch < kChannels; ++ch) RunTickEffects(p, ch);
    if (s.jumpPending) NextOrderPosition(s);
    return;
  }
  s.tick = 0;
  if (s.patternDelayRunning != 0) {
    for (std::size_t ch = 0; ch < kChannels; ++ch) RunTickEffects(p, ch);
  } else {
    ReadRow(p);
  }
  s.rowOffset = static_cast<std::uint16_t>(s.rowOffset + kRowBytes);
  if (s.patternDelay != 0) {
    s.patternDelayRunning = s.patternDelay;
    s.patternDelay = 0;
  }
  // A delay of 3 covers the row's first pass and two repeats: the count goes 3, 2, 1, 0, and the
  // offset is stepped back while it is not zero.
  if (s.patternDelayRunning != 0 && --s.patternDelayRunning != 0) {
    s.rowOffset = static_cast<std::uint16_t>(s.rowOffset - kRowBytes);
  }
  // Handled after the delay, so the loop's row replaces whichever offset the delay left.
  if (s.patternLoopJump) {
    s.patternLoopJump = false;
    s.rowOffset = static_cast<std::uint16_t>(s.patternLoopRow * kRowBytes);
  }
  if (s.rowOffset >= kPatternSize || s.jumpPending) NextOrderPosition(s);
}

}  // namespace lector::music
