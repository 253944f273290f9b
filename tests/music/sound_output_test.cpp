// Detection of the devices, the device choice, the speaker table, and the output's start and
// stop on the stand-in PC's sound hardware.
#include <gtest/gtest.h>

#include <string>

#include "module_builder.h"
#include "music/sound_output.h"
#include "music/speaker_table.h"
#include "platform/machine.h"

namespace lector::music {
namespace {

std::string PresentLetters(const ModulePlayer& p) {
  std::string letters;
  for (std::size_t i = 0; i < kSoundDevices; ++i) {
    if (p.devices[i].port != 0) letters += static_cast<char>('a' + i);
  }
  return letters;
}

TEST(SoundOutputTest, DetectionFindsTheDevicesOfTheMachine) {
  using sound::PrinterAttachment;
  struct Case {
    const char* what;
    sound::SoundConfig config;
    std::string present;
  };
  const Case cases[] = {
      {"no printer ports, no Sound Blaster", {{}, std::nullopt}, "ap"},
      {"no printer ports", {{}, 0x220}, "ahp"},
      {"one port", {{{0x378}}, 0x220}, "abhlp"},
      {"two ports", {{{0x378}, {0x278}}, std::nullopt}, "abceflmp"},
      {"Stereo-on-1 on port 2",
       {{{0x378}, {0x278, PrinterAttachment::stereoOn1}}, 0x240},
       "abcefhklmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Machine m;
    sound::InstallSoundHardware(m, c.config);
    ModulePlayer p;
    DetectSoundHardware(m, p);
    EXPECT_EQ(PresentLetters(p), c.present);
  }
}

TEST(SoundOutputTest, NamesCarryTheSoundBlasterBaseAndTheStereoOn1Port) {
  Machine m;
  sound::InstallSoundHardware(m, {{{0x378}, {0x278, sound::PrinterAttachment::stereoOn1}}, 0x220});
  ModulePlayer p;
  DetectSoundHardware(m, p);
  EXPECT_EQ(p.devices[kEntrySoundBlaster].port, 0x220);
  EXPECT_STREQ(p.devices[kEntrySoundBlaster].name.data(), "Sound Blaster 220");
  EXPECT_EQ(p.devices[kEntryStereoOn1].port, 0x278);
  EXPECT_STREQ(p.devices[kEntryStereoOn1].name.data(), "Stereo-on-1 LPT2");
  EXPECT_EQ(p.devices[kEntryStereoPair].secondPort, 0x278);
}

TEST(SoundOutputTest, SelectingADeviceAndFallingBackToTheNextPresentOne) {
  Machine m;
  sound::InstallSoundHardware(m, {{}, 0x220});
  ModulePlayer p;
  DetectSoundHardware(m, p);
  std::uint16_t device = 99;
  SelectSoundDevice(p, 'b', device);  // not present: unchanged
  EXPECT_EQ(device, 99);
  SelectSoundDevice(p, 'h', device);
  EXPECT_EQ(device, 7);
  SelectSoundDevice(p, 'p', device);
  EXPECT_EQ(device, kNoSound);
  EXPECT_EQ(PresentDevice(p, 1), kEntrySoundBlaster);
  EXPECT_EQ(PresentDevice(p, 8), kEntryNoSound);
}

TEST(SoundOutputTest, SpeakerTableAnchors) {
  const std::pair<int, int> anchors[] = {{0, 32},  {16, 17},  {32, 11},  {64, 7},   {127, 1},
                                         {-1, 33}, {-32, 54}, {-64, 58}, {-128, 64}};
  for (const auto& [sample, count] : anchors) {
    EXPECT_EQ(kSpeakerTable[static_cast<std::uint8_t>(sample)], count) << sample;
  }
  for (std::size_t i = 1; i < 128; ++i) EXPECT_LE(kSpeakerTable[i], kSpeakerTable[i - 1]);
  for (std::size_t i = 129; i < 256; ++i) EXPECT_LE(kSpeakerTable[i], kSpeakerTable[i - 1]);
}

TEST(SoundOutputTest, PlayingRunsTheHandlerAtTheRateAndStoppingPutsEverythingBack) {
  Machine m;
  m.dos.hostPaths = true;  // the module is named by its host path, as modplay names it
  ModulePlayer p;
  DetectSoundHardware(m, p);
  const std::uint8_t mask = sound::PortIn(m, 0x21);
  TestModule t;
  t.Cell(0, 0, 0, 1, 428, 0, 0);
  ASSERT_EQ(PlayModule(m, p, 1, 13000, false, kEndRepeat, t.Write("output.mod").string()),
            kPlaying);
  EXPECT_FALSE(sound::IsBiosTimerRoutine(sound::GetTimerVector(m)));
  EXPECT_EQ(m.sound.timer.channels[0].divisor, 91u);
  EXPECT_EQ(sound::PortIn(m, 0x21), mask);

  int ticks = 0;
  p.afterTick = [&ticks](const ModulePlayer&) { ++ticks; };
  const std::uint32_t biosBefore = sound::BiosTickCount(m);
  Charge(m.timing, 1'000'000'000);  // a second of machine time: 13112 interrupts
  sound::RunDueInterrupts(m);
  EXPECT_NEAR(sound::BiosTickCount(m) - biosBefore, 13112 / 714, 1);
  // 254 samples a tick, counted only on the interrupts that are not the BIOS's.
  EXPECT_NEAR(ticks, (13112 - 13112 / 714) / 254, 1);
  EXPECT_EQ(p.channels[0].period, 428);

  StopMusic(m, p);
  EXPECT_TRUE(sound::IsBiosTimerRoutine(sound::GetTimerVector(m)));
  EXPECT_EQ(m.sound.timer.channels[0].divisor, sound::kBiosDivisor);
  EXPECT_EQ(m.sound.timer.channels[2].divisor, 0x533u);
  EXPECT_EQ(m.sound.speaker.port61 & 3, 0);
  EXPECT_EQ(sound::PortIn(m, 0x21), mask);
  // The DOS clock shows the real-time clock's time again.
  const dos::DosTime dosTime = dos::GetTime(m);
  const bios::RtcTime rtc = bios::ReadRealTimeClock(m);
  EXPECT_EQ(dosTime.second, (rtc.second >> 4) * 10 + (rtc.second & 15));
  EXPECT_EQ(dosTime.minute, (rtc.minute >> 4) * 10 + (rtc.minute & 15));
}

// Counts the writes that reach it.
struct WriteCounter {
  int writes = 0;
};
std::uint8_t NoRead(WriteCounter&, std::uint16_t) {
  return 0xFF;
}
void CountWrite(WriteCounter& c, std::uint16_t, std::uint8_t) {
  ++c.writes;
}

// The handler keeps the route of each port it writes, and follows the bus when a device is
// mapped over its port while it plays, and when that device goes again.
TEST(SoundOutputTest, TheHandlersWritesFollowTheBusWhenItsMapChanges) {
  Machine m;
  m.dos.hostPaths = true;
  ModulePlayer p;
  DetectSoundHardware(m, p);
  TestModule t;
  t.Cell(0, 0, 0, 1, 428, 0, 0);
  ASSERT_EQ(PlayModule(m, p, 1, 13000, false, kEndRepeat, t.Write("remap.mod").string()), kPlaying);
  sound::SetFrameSink(m, [](std::span<const sound::Frame>, int, bool) {});
  const sound::PrinterPort& dac = *m.sound.printerPorts[0];
  const auto runFor = [&m](std::int64_t ns) {
    Charge(m.timing, ns);
    sound::RunDueInterrupts(m);
  };
  runFor(10'000'000);
  const std::uint64_t fedBefore = dac.fed.sample;
  EXPECT_NE(fedBefore, 0u);

  WriteCounter counter;
  {
    const sound::PortHandle over = sound::MapPorts(
        m.sound.bus, 0x378, 1, sound::DevicePorts<WriteCounter, NoRead, CountWrite>(counter));
    runFor(10'000'000);  // 130 interrupts, all but the BIOS's write a sample
    EXPECT_NEAR(counter.writes, 130, 2);
    EXPECT_EQ(dac.fed.sample, fedBefore);
  }
  const int counted = counter.writes;
  runFor(10'000'000);
  EXPECT_EQ(counter.writes, counted);
  EXPECT_GT(dac.fed.sample, fedBefore);
  StopMusic(m, p);
}

}  // namespace
}  // namespace lector::music
