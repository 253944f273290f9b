// StartMusic and FadeOutMusic on a reader whose messages 130..133 name modules in the book
// directory.
#include <gtest/gtest.h>

#include "music_fixture.h"

namespace lector::music {
namespace {

// Checks how music starts, falls back to other modules, gives way and ends. A test writes module
// files, names them in numbered messages and calls StartMusic, then looks at the current module's
// number, the playing flag or the machine's clock, which counts nanoseconds. The constructor
// detects the hardware and then selects device 1, so a test of silence has to set kNoSound itself.
struct MusicControlTest : MusicFixture {
  MusicControlTest() {
    DetectSoundHardware(machine, reader.music.player);
    reader.music.soundDevice = 1;
  }
};

TEST_F(MusicControlTest, StartsTheTitleModuleOnceAndOnlyWithADevice) {
  WriteModule("MUS", 1000);
  SetMessage(130, "MUS");
  // File and message are already in place, so the device alone decides between this call and the
  // next one.
  reader.music.soundDevice = kNoSound;
  StartMusic(reader, 130);
  EXPECT_FALSE(reader.music.player.song.playing);
  reader.music.soundDevice = 1;
  StartMusic(reader, 130);
  EXPECT_EQ(reader.music.currentModule, 130);
  EXPECT_TRUE(reader.music.player.song.playing);
  const std::int64_t before = machine.timing.now;
  StartMusic(reader, 130);  // already the one playing: nothing
  EXPECT_EQ(machine.timing.now, before);
}

TEST_F(MusicControlTest, AnotherModulePlayingIsFadedOutBeforeTheTitleModuleStarts) {
  WriteModule("MUS", 1000);
  WriteModule("MU1", 500);
  SetMessage(130, "MUS");
  SetMessage(131, "MU1");
  StartMusic(reader, 131);
  ASSERT_EQ(reader.music.currentModule, 131);
  const std::int64_t start = machine.timing.now;
  StartMusic(reader, 130);
  EXPECT_EQ(reader.music.currentModule, 130);
  EXPECT_TRUE(reader.music.player.song.playing);
  EXPECT_EQ(reader.music.player.module.samples[1].length, 1000);  // MUS, not MU1
  EXPECT_GE(machine.timing.now - start, 320'000'000);             // the fade's pauses
}

TEST_F(MusicControlTest, NotEnoughMemoryTriesTheNextModules) {
  WriteModule("MUS", 30000);
  WriteModule("MU1", 20000);
  WriteModule("MU2", 1000);
  SetMessage(130, "MUS");
  SetMessage(131, "MU1");
  SetMessage(132, "MU2");
  // No file is written for MU3; the search has to end at 132, before reaching it.
  SetMessage(133, "MU3");
  // Room for the header, one pattern and 10000 bytes more: the samples of 30000 and 20000 do not
  // fit, the one of 1000 does.
  machine.memoryAvailable = 1084 + 1024 + 10000;
  StartMusic(reader, 130);
  EXPECT_EQ(reader.music.currentModule, 132);
}

TEST_F(MusicControlTest, TheFallbacksEndWithMessage133) {
  WriteModule("BIG", 30000);
  WriteModule("SMALL", 1000);
  for (int n = 130; n <= 133; ++n) SetMessage(n, "BIG");
  // This module would fit, so a search going one message too far would show up as 134 in
  // currentModule.
  SetMessage(134, "SMALL");
  machine.memoryAvailable = 1084 + 1024 + 10000;
  StartMusic(reader, 130);
  EXPECT_EQ(reader.music.currentModule, 0);
  EXPECT_FALSE(reader.music.player.song.playing);
}

TEST_F(MusicControlTest, NamesWithFoldersOrDrivesAreRefused) {
  WriteModule("MUS", 1000);
  for (const char* name : {"..\\MUS", "C:MUS", "/tmp/MUS", ""}) {
    SetMessage(130, name);
    StartMusic(reader, 130);
    EXPECT_EQ(reader.music.currentModule, 0) << name;
  }
}

TEST_F(MusicControlTest, ANameOfFiftyTwoCharactersPlaysAndALongerOneIsRefused) {
  // 48 letters and the four of ".MOD" make 52; the X makes 53. Both files are written, so the
  // longer name is not refused for want of a file.
  const std::string name52 = std::string(48, 'M') + ".MOD";
  WriteModule(name52, 1000);
  WriteModule("X" + name52, 1000);
  SetMessage(130, "X" + name52);
  StartMusic(reader, 130);
  EXPECT_EQ(reader.music.currentModule, 0);
  EXPECT_FALSE(reader.music.player.song.playing);
  SetMessage(131, name52);
  StartMusic(reader, 131);
  EXPECT_EQ(reader.music.currentModule, 131);
}

TEST_F(MusicControlTest, FadingTakesSixteenStepsOfTwentyMillisecondsAndStops) {
  WriteModule("MUS", 1000);
  SetMessage(130, "MUS");
  std::int64_t start = machine.timing.now;
  FadeOutMusic(reader, true);  // nothing playing: returns at once
  EXPECT_EQ(machine.timing.now, start);
  StartMusic(reader, 130);
  start = machine.timing.now;
  FadeOutMusic(reader, true);
  // 16 steps of 20 ms are 320 ms, or 320e6 ns, with 1 ms allowed either way.
  EXPECT_NEAR(static_cast<double>(machine.timing.now - start), 320e6, 1e6);
  EXPECT_EQ(reader.music.currentModule, 0);
  EXPECT_FALSE(reader.music.player.song.playing);
  // The volume has to reach 0 as well: stopping the song without fading it would not be enough.
  EXPECT_EQ(reader.music.player.channels[0].masterVolume, 0);
}

}  // namespace
}  // namespace lector::music
