// StartMusic and FadeOutMusic on a reader whose messages 130..133 name modules in the book
// directory.
#include <gtest/gtest.h>

#include <cstring>

#include "module_builder.h"
#include "music/music_control.h"
#include "music/sound_output.h"
#include "shell/reader.h"

namespace lector::music {
namespace {

struct MusicFixture : ::testing::Test {
  Machine m;
  Reader reader{m};
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "lector_music_control";

  void SetUp() override {
    std::filesystem::create_directories(dir);
    m.dos.bookDirectory = dir;
    DetectSoundHardware(m, reader.music.player);
    reader.music.soundDevice = 1;
  }
  void TearDown() override { StopMusic(m, reader.music.player); }

  // Message n of the area := text.
  void SetMessage(int n, const std::string& text) {
    MessageArea& a = reader.messages;
    const std::size_t at = 1 + static_cast<std::size_t>(n - 130) * 64;
    std::memcpy(&a.area[at - 1], text.data(), text.size());
    a.area[at - 1 + text.size()] = 13;
    a.messageOffsetTable[static_cast<std::size_t>(n)] = static_cast<std::uint16_t>(at);
    a.messageCount = 200;
  }
  void WriteModule(const std::string& name, std::uint16_t sampleWords) {
    TestModule t;
    t.samples = {TestSample{sampleWords}};
    std::filesystem::rename(t.Write(name), dir / name);
  }
};

TEST_F(MusicFixture, StartsTheTitleModuleOnceAndOnlyWithADevice) {
  WriteModule("MUS", 1000);
  SetMessage(130, "MUS");
  reader.music.soundDevice = kNoSound;
  StartMusic(reader, 130);
  EXPECT_FALSE(reader.music.player.song.playing);
  reader.music.soundDevice = 1;
  StartMusic(reader, 130);
  EXPECT_EQ(reader.music.currentModule, 130);
  EXPECT_TRUE(reader.music.player.song.playing);
  const std::int64_t before = m.timing.now;
  StartMusic(reader, 130);  // already the one playing: nothing
  EXPECT_EQ(m.timing.now, before);
}

TEST_F(MusicFixture, NotEnoughMemoryTriesTheNextModules) {
  WriteModule("MUS", 30000);
  WriteModule("MU1", 20000);
  WriteModule("MU2", 1000);
  SetMessage(130, "MUS");
  SetMessage(131, "MU1");
  SetMessage(132, "MU2");
  SetMessage(133, "MU3");
  reader.music.player.memoryAvailable = 1084 + 1024 + 10000;
  StartMusic(reader, 130);
  EXPECT_EQ(reader.music.currentModule, 132);
}

TEST_F(MusicFixture, NamesWithFoldersOrDrivesAreRefused) {
  WriteModule("MUS", 1000);
  for (const char* name : {"..\\MUS", "C:MUS", "/tmp/MUS", ""}) {
    SetMessage(130, name);
    StartMusic(reader, 130);
    EXPECT_EQ(reader.music.currentModule, 0) << name;
  }
}

TEST_F(MusicFixture, FadingTakesSixteenStepsOfTwentyMillisecondsAndStops) {
  WriteModule("MUS", 1000);
  SetMessage(130, "MUS");
  FadeOutMusic(reader, true);  // nothing playing: returns at once
  StartMusic(reader, 130);
  const std::int64_t start = m.timing.now;
  FadeOutMusic(reader, true);
  EXPECT_NEAR(static_cast<double>(m.timing.now - start), 320e6, 1e6);
  EXPECT_EQ(reader.music.currentModule, 0);
  EXPECT_FALSE(reader.music.player.song.playing);
  EXPECT_EQ(reader.music.player.channels[0].masterVolume, 0);
}

}  // namespace
}  // namespace lector::music
