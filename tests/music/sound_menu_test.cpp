// The sound menu: the device and rate chosen by the keys typed, the rate box while a number is
// typed, devices whose hardware is missing, the music it stops, and the M command around it.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "music_fixture.h"
#include "render/page_geometry.h"
#include "shell/commands.h"
#include "shell/sound_menu.h"

namespace lector::music {
namespace {

// The shell's typing host that also counts the pauses (Delay) and can look at the screen
// before each key it types.
class WatchingHost : public test::TypingHost {
 public:
  int pauses = 0;
  std::function<void(Machine&)> beforeKey;

  void Idle(Machine& m, IdleKind kind) override {
    if (kind == IdleKind::pause) ++pauses;
    if (kind == IdleKind::input && beforeKey && !typed.empty()) beforeKey(m);
    TypingHost::Idle(m, kind);
  }
};

struct SoundMenuTest : MusicFixture {
  WatchingHost watching;

  SoundMenuTest() {
    watching.startNs = host.startNs;
    machine.host = &watching;
  }
  void TypeKeys(const std::vector<const char*>& names) {
    for (const char* name : names) watching.typed.push_back(Key(name));
  }
  void UseAdapter(graph::Adapter adapter) { EnterReaderScreen(reader, adapter, -1); }
  // The top of device line i.
  int LineTop(int i) const { return ScaleY(reader, 14 * i) + ScaleY(reader, 12); }
  // The colours in the rows [top, bottom) from the line's start to the centre.
  std::set<int> ColoursIn(int top, int bottom) {
    std::set<int> colours;
    for (int y = top; y < bottom; ++y)
      for (int x = reader.screen.centreX - 240; x <= reader.screen.centreX; ++x)
        colours.insert(graph::GetPixel(machine.graph, x, y));
    return colours;
  }
};

TEST_F(SoundMenuTest, KeysChooseTheDeviceAndTheRate) {
  struct Case {
    std::vector<const char*> keys;
    std::uint16_t rateBefore;
    std::uint16_t device;
    std::uint16_t rate;
  };
  const Case cases[] = {
      {{"8", "0", "0", "0", "a"}, 13000, 0, 8000},
      {{"4", "4", "1", "0", "0", "B"}, 13000, 1, 44100},
      {{"9", "9", "9", "9", "9", "a"}, 20000, 0, 13000},       // 99999 is out of range, not cut
      {{"4", "9", "9", "9", "a"}, 20000, 0, 13000},            // below 5000
      {{"1", "2", "3", "4", "5", "6", "b"}, 13000, 1, 23456},  // the last five digits
      {{"1", "2", "x", "Enter"}, 13000, kNoSound, 13000},      // x closes, Enter decides
      {{"2", "0", "0", "0", "0", "x", "h"}, 13000, 7, 20000},  // x closes, h decides
      {{"b"}, 20000, 1, 20000},                                // no digits: the rate stays
      {{"g"}, 13000, kNoSound, 13000},                         // never present
      {{"Esc"}, 13000, kNoSound, 13000},
      {{"F1"}, 13000, kNoSound, 13000},  // an extended key, its scan code dropped
      {{"p"}, 13000, kNoSound, 13000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.keys));
    reader.music.soundDevice = 3;
    reader.music.sampleRate = c.rateBefore;
    reader.shell.toolbarDrawnState = 91;
    TypeKeys(c.keys);
    SoundMenu(reader);
    EXPECT_EQ(reader.music.soundDevice, c.device);
    EXPECT_EQ(reader.music.sampleRate, c.rate);
    EXPECT_EQ(reader.shell.toolbarDrawnState, 0);
    EXPECT_FALSE(console::KeyPressed(machine));
    EXPECT_EQ(reader.text.currentTextStyle, 2);
  }
}

TEST_F(SoundMenuTest, TheRateBoxIsBlackWhileDigitsAreTypedAndCyanOnceClosed) {
  std::vector<int> fills;
  watching.beforeKey = [&](Machine& m) {
    fills.push_back(graph::GetPixel(m.graph, reader.screen.centreX - 27,
                                    reader.screen.centreY + ScaleY(reader, 80) + 3));
  };
  TypeKeys({"1", "2", "x", "Enter"});
  SoundMenu(reader);
  EXPECT_EQ(fills, (std::vector<int>{1, 0, 0, 3}));
}

TEST_F(SoundMenuTest, WithoutPrinterPortsTheirDevicesAreGreyAndTheirLettersChooseNothing) {
  sound::InstallSoundHardware(machine, {{}, 0x220});
  const std::string present = "ahp";
  for (const char* letter : {"b", "e", "l"}) {
    SCOPED_TRACE(letter);
    reader.music.soundDevice = 0;
    TypeKeys({letter});
    SoundMenu(reader);
    EXPECT_EQ(reader.music.soundDevice, kNoSound);
  }
  // Each line's glyphs, clear of the lines above and below it.
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const std::set<int> colours = ColoursIn(LineTop(i) + 6, LineTop(i) + 14);
    const bool found = present.find(static_cast<char>('a' + i)) != std::string::npos;
    EXPECT_EQ(colours.count(15), found ? 1u : 0u);
    EXPECT_EQ(colours.count(7), found ? 0u : 1u);
  }
}

TEST_F(SoundMenuTest, OnTwoColourScreensMissingDevicesAreStruckThrough) {
  sound::InstallSoundHardware(machine, {{}, std::nullopt});
  UseAdapter(graph::Adapter::cga);
  TypeKeys({"Esc"});
  SoundMenu(reader);
  // The first four strokes lie above the next line's glyphs, which are drawn after them.
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const bool found = i == 0 || i == 15;
    bool allStruck = true;
    for (int k = 0; k < 4; ++k) {
      const int y = ScaleY(reader, 4) + LineTop(i) + 2 * k;
      allStruck = allStruck && ColoursIn(y, y + 1) == std::set<int>{1};
    }
    EXPECT_NE(allStruck, found);
  }
}

TEST_F(SoundMenuTest, NoDeviceStopsThePlayingModuleAtOnce) {
  for (const char* key : {"p", "Esc"}) {
    SCOPED_TRACE(key);
    PlayTitleModule();
    watching.pauses = 0;
    TypeKeys({key});
    SoundMenu(reader);
    EXPECT_EQ(reader.music.currentModule, 0);
    EXPECT_FALSE(reader.music.player.song.playing);
    EXPECT_EQ(watching.pauses, 0);
  }
}

TEST_F(SoundMenuTest, TheMCommandFadesTheMusicOpensTheMenuAndRedraws) {
  std::int16_t page = 1;
  bool leave = false;
  PlayTitleModule();
  watching.pauses = 0;
  TypeKeys({"b"});
  EXPECT_TRUE(RunCommand(reader, 'M', false, page, leave));
  EXPECT_EQ(reader.music.currentModule, 0);
  EXPECT_GE(watching.pauses, 16);
  EXPECT_EQ(reader.music.soundDevice, 1);
}

TEST_F(SoundMenuTest, SwitchedOffSoundNeitherOpensTheMenuNorRedraws) {
  std::int16_t page = 1;
  bool leave = false;
  reader.state.soundEnabled = false;
  const std::vector<std::uint8_t> screen = machine.graph.pixels;
  TypeKeys({"a"});
  EXPECT_FALSE(RunCommand(reader, 'M', false, page, leave));
  SoundMenu(reader);
  EXPECT_EQ(machine.graph.pixels, screen);
  EXPECT_EQ(watching.typed.size(), 1u);  // no key was read
  EXPECT_EQ(reader.music.soundDevice, kNoSound);
}

}  // namespace
}  // namespace lector::music
