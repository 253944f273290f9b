// The loader and PlayModule's results: what loads, and what is refused with result 1, 2 or 4.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "module_builder.h"
#include "music/module_load.h"
#include "music/sound_output.h"
#include "platform/machine.h"

namespace lector::music {
namespace {

// Loads the bytes as a module file on a machine with that much memory left.
int LoadBytes(std::vector<std::uint8_t> bytes, ModulePlayer& p, const std::string& name,
              std::size_t memory = std::numeric_limits<std::size_t>::max()) {
  const auto path = std::filesystem::temp_directory_path() / ("lector_" + name);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  Machine m;
  m.dos.hostPaths = true;  // the module is named by its host path, as modplay names it
  m.memoryAvailable = memory;
  return LoadModule(m, p, path.string());
}

TEST(LoaderTest, LoadsPatternsUpToTheHighestInTheOrderTableAndEachSampleInItsBlock) {
  TestModule t;
  t.order = {0, 2, 1};
  t.songLength = 2;  // the unplayed third entry still counts for the highest pattern
  t.patterns.resize(3);
  t.samples = {TestSample{100}, TestSample{0}, TestSample{37}};
  ModulePlayer p;
  ASSERT_EQ(LoadBytes(t.Bytes(), p, "load.mod"), kPlaying);
  EXPECT_EQ(p.module.headerAndPatterns.size(), 1084u + 3 * 1024);
  EXPECT_EQ(p.song.songLength, 2);
  EXPECT_EQ(p.module.sampleBlocks[1].size(), (100 / 16 + 1) * 32 + kSamplePadding);
  EXPECT_TRUE(p.module.sampleBlocks[2].empty());
  EXPECT_EQ(p.module.sampleBlocks[3][0], 100);
  EXPECT_FALSE(p.song.bigSampleMode);
}

TEST(LoaderTest, DamagedModulesAreRefusedWithResultOne) {
  const std::vector<std::uint8_t> good = TestModule{}.Bytes();
  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> damage;
  };
  const Case cases[] = {
      {"truncated header", [](auto& b) { b.resize(1000); }},
      {"truncated patterns", [](auto& b) { b.resize(1084 + 500); }},
      {"sample beyond the file", [](auto& b) { b.resize(b.size() - 5); }},
      {"song length 0", [](auto& b) { b[950] = 0; }},
      {"song length 129", [](auto& b) { b[950] = 129; }},
      {"pattern above 63", [](auto& b) { b[952 + 127] = 64; }},
      {"highest pattern beyond the file", [](auto& b) { b[952 + 5] = 9; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> bytes = good;
    c.damage(bytes);
    ModulePlayer p;
    EXPECT_EQ(LoadBytes(bytes, p, "damaged.mod"), kCannotRead);
    EXPECT_TRUE(p.module.headerAndPatterns.empty());
    EXPECT_EQ(p.module.bytesInUse, 0u);
  }
}

TEST(LoaderTest, AReadFourBytesShortStillCounts) {
  std::vector<std::uint8_t> bytes = TestModule{}.Bytes();
  bytes.resize(bytes.size() - 4);
  ModulePlayer p;
  EXPECT_EQ(LoadBytes(bytes, p, "short.mod"), kPlaying);
}

TEST(LoaderTest, RepeatRangesAreCutToTheSampleAndLongSamplesSwitchToBigSampleMode) {
  TestModule t;
  t.samples = {TestSample{100, 64, 90, 50}, TestSample{100, 64, 200, 8},
               TestSample{40000, 64, 0, 1}};
  ModulePlayer p;
  ASSERT_EQ(LoadBytes(t.Bytes(), p, "repeat.mod"), kPlaying);
  EXPECT_EQ(p.module.samples[1].repeatLength, 10);
  EXPECT_EQ(p.module.samples[2].repeatLength, 0);
  EXPECT_TRUE(p.song.bigSampleMode);
}

TEST(LoaderTest, MemoryRunningOutGivesResultFourAndFreesEverything) {
  ModulePlayer p;
  // The patterns fit, the sample does not.
  EXPECT_EQ(LoadBytes(TestModule{}.Bytes(), p, "memory.mod", 1084 + 1024 + 100), kNoMemory);
  EXPECT_EQ(p.module.bytesInUse, 0u);
  EXPECT_TRUE(p.module.headerAndPatterns.empty());
}

TEST(PlayModuleTest, ResultsForMissingFilesLongNamesAndASecondModule) {
  Machine m;
  m.dos.hostPaths = true;  // the module is named by its host path, as modplay names it
  ModulePlayer p;
  DetectSoundHardware(m, p);
  EXPECT_EQ(PlayModule(m, p, 0, 13000, false, 4, "/nonexistent/x.mod"), kCannotRead);
  EXPECT_FALSE(p.song.playing);

  // The engine opens a host path of any length; the limit on names is the reader's.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / std::string(100, 'd') / "a long way";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "module.mod";
  std::filesystem::rename(TestModule{}.Write("long.mod"), file);
  EXPECT_EQ(PlayModule(m, p, 1, 13000, false, 4, file.string()), kPlaying);
  EXPECT_EQ(p.fileName, file.string());
  EXPECT_EQ(PlayModule(m, p, 1, 13000, false, 4, file.string()), kAlreadyPlaying);
  StopMusic(m, p);
  EXPECT_FALSE(p.song.playing);
  EXPECT_TRUE(p.module.headerAndPatterns.empty());
}

}  // namespace
}  // namespace lector::music
