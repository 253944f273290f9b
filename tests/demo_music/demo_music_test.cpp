// The demo book's title music: the reader's start-up check recognises it, the player loads and
// plays it through, and it uses most of the effects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "demo_music.h"
#include "music/mixer.h"
#include "music/module_load.h"
#include "music/music_tick.h"
#include "platform/machine.h"

namespace lector::demo {
namespace {

TEST(DemoMusicTest, TheStartUpCheckBytesAtOffset13000Match) {
  const std::vector<std::uint8_t> m = ComposeDemoMusic();
  ASSERT_GT(m.size(), 13008u);
  EXPECT_EQ(m[13001], 0x8F);
  EXPECT_EQ(m[13002], 0x50);
  EXPECT_EQ(m[13003], 0x00);
  EXPECT_EQ(m[13005], 0x00);
}

TEST(DemoMusicTest, UsesMostEffects) {
  const std::vector<std::uint8_t> m = ComposeDemoMusic();
  std::set<int> effects;
  for (std::size_t at = 1084; at < 1084 + 16 * 1024; at += 4) {
    const int effect = m[at + 2] & 0x0F, parameter = m[at + 3];
    if (effect == 0 && parameter == 0) continue;
    effects.insert(effect == 0xE ? 0xE0 | parameter >> 4 : effect);
  }
  EXPECT_GE(effects.size(), 24u);
}

TEST(DemoMusicTest, PlaysOnceThroughAudiblyInAboutTwoMinutes) {
  const auto path = std::filesystem::temp_directory_path() / "lector_demo_MUS";
  const std::vector<std::uint8_t> bytes = ComposeDemoMusic();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  Machine machine;
  machine.dos.hostPaths = true;  // the module is named by its host path, as modplay names it
  music::ModulePlayer p;
  ASSERT_EQ(music::LoadModule(machine, p, path.string()), music::kPlaying);
  p.song.endMode = music::kEndRepeat;
  music::StartSong(p, 8000);
  long samples = 0;
  double loudness = 0;
  while (p.song.laps == 0 && samples < 8000L * 600) {
    for (int i = 0; i < p.song.samplesPerMusicTick; ++i, ++samples) {
      loudness += std::abs(music::MixMono<false>(p));
    }
    music::MusicTick(p);
  }
  EXPECT_EQ(p.song.laps, 1u);
  EXPECT_EQ(p.song.orderPosition, 0);
  const double seconds = static_cast<double>(samples) / 8000;
  EXPECT_GT(seconds, 60);
  EXPECT_LT(seconds, 180);
  EXPECT_GT(loudness / static_cast<double>(samples), 4.0);
}

}  // namespace
}  // namespace lector::demo
