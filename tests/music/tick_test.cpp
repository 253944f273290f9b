// The music tick's timing, row effects and song moves, on small modules.
#include <gtest/gtest.h>

#include "module_builder.h"
#include "music/mixer.h"
#include "music/module_load.h"
#include "music/music_tick.h"
#include "music/period_lookup.h"
#include "platform/machine.h"

namespace lector::music {
namespace {

// A player with the module loaded and its song started at 13000 Hz.
struct Song {
  Machine m;
  ModulePlayer p;
  explicit Song(const TestModule& t, std::uint8_t endMode = kEndRepeat) {
    m.dos.hostPaths = true;  // the module is named by its host path, as modplay names it
    EXPECT_EQ(LoadModule(m, p, t.Write("tick.mod").string()), kPlaying);
    p.song.endMode = endMode;
    StartSong(p, 13000);
  }
  // Runs ticks until the next row has been read.
  void NextRow() {
    do MusicTick(p);
    while (p.song.tick != 0 && !p.song.stopFlag);
  }
};

TEST(TickTest, TimingAtThirteenThousandHertz) {
  Song s{TestModule{}};
  EXPECT_EQ(s.p.song.timerDivisor, 91);
  EXPECT_EQ(s.p.song.stepNumerator, 91u * 768);
  EXPECT_EQ(s.p.song.samplesPerBiosTick, 714u);
  EXPECT_EQ(s.p.song.samplesPerMusicTick, 254);
  EXPECT_EQ(StepForPeriod(s.p.song, 428), 163);
  StartSong(s.p, 45000);  // 45000 × 10 does not fit in 16 bits
  EXPECT_EQ(s.p.song.samplesPerBiosTick, 2472u);
}

TEST(TickTest, SpeedAndTempo) {
  struct Case {
    int parameter, speed, samplesPerTick;
  };
  for (const Case c : {Case{0x7D, 6, 13000 / 50}, Case{0x06, 6, 254}, Case{0x03, 3, 254},
                       Case{0x00, 6, 254}, Case{0x20, 6, 13000 / 12}}) {
    SCOPED_TRACE(c.parameter);
    TestModule t;
    t.Cell(0, 0, 0, 0, 0, 0xF, c.parameter);
    Song s{t};
    s.NextRow();
    EXPECT_EQ(s.p.song.speed, c.speed);
    EXPECT_EQ(s.p.song.samplesPerMusicTick, c.samplesPerTick);
  }
}

TEST(TickTest, PatternBreakStartsTheNextPatternAtItsRow) {
  for (const auto& [parameter, row] : {std::pair{0x40, 40}, std::pair{0x70, 0}}) {
    TestModule t;
    t.order = {0, 1};
    t.songLength = 2;
    t.patterns.resize(2);
    t.Cell(0, 0, 0, 0, 0, 0xD, parameter);
    Song s{t};
    s.NextRow();
    s.NextRow();
    EXPECT_EQ(s.p.song.playedPosition, 1);
    EXPECT_EQ(s.p.song.row, row);
  }
}

TEST(TickTest, SongEndsWrapToPositionZeroOnlyWithEndModeFour) {
  TestModule t;
  t.order = {0, 0, 0};
  t.songLength = 2;
  for (std::uint8_t endMode : {kEndRepeat, std::uint8_t{0}}) {
    Song s{t, endMode};
    for (int row = 0; row < 128; ++row) s.NextRow();
    EXPECT_EQ(s.p.song.stopFlag, endMode != kEndRepeat);
    if (endMode == kEndRepeat) {
      EXPECT_EQ(s.p.song.orderPosition, 0);  // not the restart byte
    }
  }
  Song once{t, kEndAfterFirstPattern};
  for (int row = 0; row < 64; ++row) once.NextRow();
  EXPECT_TRUE(once.p.song.stopFlag);
}

TEST(TickTest, PositionJumpsBeyondTheSongWrapToZeroAndEndModeTwoTakesOnlyForwardJumps) {
  TestModule t;
  t.order = {0, 1, 1};
  t.songLength = 3;
  t.patterns.resize(2);
  t.Cell(0, 0, 0, 0, 0, 0xB, 0x50);  // beyond the song
  t.Cell(1, 0, 0, 0, 0, 0xB, 0x00);  // backwards
  Song s{t};
  s.NextRow();
  EXPECT_EQ(s.p.song.orderPosition, 0);
  EXPECT_EQ(s.p.song.laps, 1u);

  t.Cell(0, 0, 0, 0, 0, 0xB, 0x02);
  Song forward{t, kEndForwardJumpsOnly};
  forward.NextRow();
  forward.NextRow();
  EXPECT_EQ(forward.p.song.playedPosition, 2);
  forward.NextRow();
  EXPECT_EQ(forward.p.song.row, 1);  // B00 backwards was not taken
}

TEST(TickTest, PatternDelayHoldsTheRowAndPatternLoopRepeats) {
  TestModule t;
  t.Cell(0, 0, 0, 0, 0, 0xE, 0xE2);  // the row three times
  t.Cell(0, 1, 0, 0, 0, 0xE, 0x60);
  t.Cell(0, 2, 0, 0, 0, 0xE, 0x61);  // rows 1 and 2 twice
  Song s{t};
  std::vector<int> rows;
  for (int i = 0; i < 7; ++i) {
    s.NextRow();
    rows.push_back(s.p.song.row);
  }
  EXPECT_EQ(rows, (std::vector<int>{0, 0, 0, 1, 2, 1, 2}));
}

TEST(TickTest, NotesTakeTheirFinetuneRowAndSlidesStayWithinTheirLimits) {
  TestModule t;
  t.Cell(0, 0, 0, 1, 428, 0xE, 0x51);  // finetune 1
  t.Cell(0, 0, 1, 1, 120, 0x1, 0x20);  // up to 113
  t.Cell(0, 0, 2, 1, 808, 0x2, 0x40);  // down to 856
  t.Cell(0, 0, 3, 1, 428, 0xE, 0x90);  // E90 retriggers nothing
  Song s{t};
  s.NextRow();
  EXPECT_EQ(s.p.channels[0].period, 425);
  s.NextRow();
  EXPECT_EQ(s.p.channels[1].period, 113);
  EXPECT_EQ(s.p.channels[2].period, 856);
  EXPECT_EQ(s.p.voices[3].step, StepForPeriod(s.p.song, 428));
}

TEST(TickTest, VolumeEffectsAndMasterVolume) {
  TestModule t;
  t.Cell(0, 0, 0, 1, 428, 0xC, 0x50);  // 64 at most
  t.Cell(0, 0, 1, 1, 428, 0xA, 0x0F);  // down 15 a tick
  t.Cell(0, 0, 2, 1, 428, 0xE, 0xC2);  // cut at tick 2
  Song s{t};
  s.p.channels[0].masterVolume = 128;
  s.NextRow();
  EXPECT_EQ(s.p.channels[0].volume, 64);
  EXPECT_EQ(s.p.voices[0].multiplier, 32);
  s.NextRow();
  EXPECT_EQ(s.p.channels[1].volume, 0);  // five ticks of 15 down, held at 0
  EXPECT_EQ(s.p.channels[2].volume, 0);
}

TEST(TickTest, ASampleWithRepeatLengthOnePlaysOnceAndFallsSilent) {
  TestModule t;
  t.samples = {TestSample{100, 64, 0, 1}, TestSample{100, 64, 10, 20}};
  t.Cell(0, 0, 0, 1, 428, 0, 0);
  t.Cell(0, 0, 1, 2, 428, 0, 0);
  Song s{t};
  s.NextRow();
  for (int i = 0; i < 2000; ++i) MixMono<false>(s.p);  // far past 200 bytes at 0.64 a sample
  EXPECT_EQ(s.p.voices[0].block, 0);
  EXPECT_NE(s.p.voices[1].block, 0);
  EXPECT_GE(s.p.voices[1].position, 20);
  EXPECT_LE(s.p.voices[1].position, 2 * 30 - 3 + 1);
}

}  // namespace
}  // namespace lector::music
