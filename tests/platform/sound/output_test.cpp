// The devices' levels in the output sample: what a program writes to each device is what sounds.
#include <gtest/gtest.h>

#include "platform/machine.h"

namespace lector::sound {
namespace {

using A = PrinterAttachment;

Machine& WithHardware(Machine& m, SoundConfig config) {
  InstallSoundHardware(m, config);
  return m;
}

TEST(OutputTest, EachDeviceSoundsWhatIsWrittenToIt) {
  {
    Machine m;
    WithHardware(m, {{{0x378, A::dac}}, std::nullopt});
    PortOut(m, 0x378, 200);
    EXPECT_EQ(TakeFrame(m), (Frame{200, 200}));
    EXPECT_EQ(TakeFrame(m), (Frame{128, 128}));  // not written since: silent
  }
  {
    Machine m;  // two DACs: printer port 1 left, port 2 right
    WithHardware(m, {{{0x378, A::dac}, {0x278, A::dac}}, std::nullopt});
    PortOut(m, 0x378, 30);
    PortOut(m, 0x278, 220);
    EXPECT_EQ(TakeFrame(m), (Frame{30, 220}));
  }
  {
    Machine m;  // Stereo-on-1: left with control bit 0, right with bit 1
    WithHardware(m, {{{0x378, A::stereoOn1}}, std::nullopt});
    PortOut(m, 0x378, 40);
    PortOut(m, 0x37A, 1);
    PortOut(m, 0x37A, 0);
    PortOut(m, 0x378, 250);
    PortOut(m, 0x37A, 2);
    PortOut(m, 0x37A, 0);
    EXPECT_EQ(TakeFrame(m), (Frame{40, 250}));
  }
  {
    Machine m;  // Sound Source: the data byte sounds when the strobe rises
    WithHardware(m, {{{0x378, A::soundSource}}, std::nullopt});
    PortOut(m, 0x37A, 4);
    PortOut(m, 0x378, 90);
    EXPECT_EQ(TakeFrame(m), (Frame{128, 128}));
    PortOut(m, 0x37A, 0x0C);
    PortOut(m, 0x37A, 0x04);
    EXPECT_EQ(TakeFrame(m), (Frame{90, 90}));
  }
  {
    Machine m;  // Sound Blaster direct DAC: heard only with the speaker on
    WithHardware(m, {{}, 0x220});
    PortOut(m, 0x22C, 0x10);
    PortOut(m, 0x22C, 170);
    EXPECT_EQ(TakeFrame(m), (Frame{128, 128}));
    PortOut(m, 0x22C, 0xD1);
    PortOut(m, 0x22C, 0x10);
    PortOut(m, 0x22C, 170);
    EXPECT_EQ(TakeFrame(m), (Frame{170, 170}));
  }
}

// The speaker as a sample output: channel 2 one-shot loads of `count` clocks out of channel 0's
// period; the longer the pulse, the lower the level.
TEST(OutputTest, SpeakerLevelFollowsTheChannel2PulseWithinTheSamplePeriod) {
  Machine m;
  PortOut(m, 0x43, 0x34);
  PortOut(m, 0x40, 64);
  PortOut(m, 0x40, 0);
  PortOut(m, 0x43, 0x90);
  PortOut(m, 0x61, PortIn(m, 0x61) | 3);
  PortOut(m, 0x42, 32);
  EXPECT_EQ(TakeFrame(m).left, 128);
  PortOut(m, 0x42, 1);
  EXPECT_EQ(TakeFrame(m).left, 251);
  PortOut(m, 0x42, 64);
  EXPECT_EQ(TakeFrame(m).left, 0);
  PortOut(m, 0x61, PortIn(m, 0x61) & 0xFC);
  EXPECT_EQ(TakeFrame(m).left, 128);
}

TEST(OutputTest, SoundProgramsChannel2AndTheGateAsCrtDoes) {
  Machine m;
  console::Sound(m, 440);
  EXPECT_EQ(m.sound.timer.channels[2].mode, 3);
  EXPECT_EQ(m.sound.timer.channels[2].divisor, static_cast<std::uint32_t>(kTimerClockHz / 440));
  EXPECT_EQ(PortIn(m, 0x61) & 3, 3);
  console::NoSound(m);
  EXPECT_EQ(PortIn(m, 0x61) & 3, 0);
  ASSERT_EQ(m.console.tones.size(), 1u);
  EXPECT_EQ(m.console.tones[0].hz, 440);
}

}  // namespace
}  // namespace lector::sound
