// The keyboard: extended keys, waiting reads, the flushing DOS read, the BIOS peek and the key
// names of the script language.
#include <gtest/gtest.h>

#include "fake_host.h"
#include "platform/machine.h"

namespace lector::console {
namespace {

using testing_support::FakeHost;

// An extended key carries character 0, so only its scan code, here 72, tells it apart from other
// such keys.
constexpr Keystroke kUp{0, 72};
constexpr Keystroke kA{'a', 30};

TEST(KeyboardTest, ReadKeyGivesZeroThenTheScanCodeWithoutWaiting) {
  Machine m;
  FakeHost host(m);
  PushKey(m.console, kUp);
  PushKey(m.console, kA);
  // The first read takes character 0 and leaves 72 pending, so KeyPressed still answers true and
  // the second read gives 72 before the 'a' queued behind it.
  EXPECT_EQ(ReadKey(m), 0);
  EXPECT_TRUE(KeyPressed(m));
  EXPECT_EQ(ReadKey(m), 72);
  EXPECT_EQ(DosReadKey(m), 'a');
  EXPECT_EQ(host.inputIdles, 0);
}

TEST(KeyboardTest, ReadKeyWaitsAtInputIdlePointsUntilAKeyIsTyped) {
  Machine m;
  FakeHost host(m);
  // The key is not in the buffer yet: FakeHost::Idle pushes it at the first input idle point, so
  // ReadKey has to idle exactly once to get it.
  host.typed = {kA};
  EXPECT_EQ(ReadKey(m), 'a');
  EXPECT_EQ(host.inputIdles, 1);
  EXPECT_EQ(host.pauseIdles, 0);
}

TEST(KeyboardTest, FlushingDosReadIgnoresKeysTypedBeforeIt) {
  Machine m;
  FakeHost host(m);
  PushKey(m.console, {'s', 31});
  PushKey(m.console, kUp);
  EXPECT_EQ(ReadKey(m), 's');
  EXPECT_EQ(ReadKey(m), 0);  // the scan code of Up is pending now
  // This key waits in the host, out of reach of the flush, and arrives only once the read idles.
  // If the flush left the pending scan code, the read would return 72 instead of 'n'.
  host.typed = {{'n', 49}};
  EXPECT_EQ(DosFlushReadKey(m), 'n');
  EXPECT_FALSE(KeyPressed(m));
}

TEST(KeyboardTest, BiosPeekShowsTheNextKeyAndLeavesIt) {
  Machine m;
  FakeHost host(m);
  EXPECT_FALSE(bios::PeekKey(m).has_value());
  PushKey(m.console, kUp);
  EXPECT_EQ(bios::PeekKey(m), kUp);
  EXPECT_EQ(bios::PeekKey(m), kUp);
  EXPECT_EQ(ReadKey(m), 0);
  EXPECT_EQ(host.inputIdles, 0);
}

TEST(KeyboardTest, KeyPressedIsNoIdlePointAndChargesAKeyCheck) {
  Machine m;
  FakeHost host(m);
  host.typed = {kA};
  // The host has a key ready, so an idle point inside KeyPressed would deliver it and one of these
  // checks would turn true.
  EXPECT_FALSE(KeyPressed(m));
  EXPECT_FALSE(KeyPressed(m));
  EXPECT_EQ(host.inputIdles, 0);
  EXPECT_EQ(m.timing.now, 2 * cost::keyCheck);
}

TEST(KeyboardTest, TheBufferHoldsFifteenKeystrokes) {
  Console c;
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(PushKey(c, kA));
  // The sixteenth key is refused with false, and the fifteen already held stay in place.
  EXPECT_FALSE(PushKey(c, kA));
  EXPECT_EQ(c.keyboard.size(), kKeyboardCapacity);
}

struct NameCase {
  const char* name;
  Keystroke key;
};

TEST(KeyNamesTest, NamesGiveTheirKeystrokes) {
  // Each key is {character, scan code}. The case of a key's name does not matter ("pgdn"), but a
  // single letter keeps its own ('a', 'Z'). CtrlY gives character 25, the place of Y in the
  // alphabet, and "/" is given scan code 0.
  const NameCase cases[] = {
      {"Esc", {27, 1}},       {"Enter", {13, 28}},   {"Space", {32, 57}},  {"ShiftTab", {0, 15}},
      {"F1", {0, 59}},        {"F10", {0, 68}},      {"ShiftF5", {0, 88}}, {"ShiftF10", {0, 93}},
      {"CtrlHome", {0, 119}}, {"CtrlEnd", {0, 117}}, {"pgdn", {0, 81}},    {"CtrlY", {25, 21}},
      {"a", {'a', 30}},       {"Z", {'Z', 44}},      {"0", {'0', 11}},     {"/", {'/', 0}},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KeyByName(c.name), c.key);
  }
  EXPECT_FALSE(KeyByName("Bogus").has_value());
  EXPECT_FALSE(KeyByName("").has_value());
}

TEST(KeyNamesTest, TypedCharactersGetTheirKeysScanCode) {
  EXPECT_EQ(KeystrokeForChar('m'), (Keystroke{'m', 50}));
  EXPECT_EQ(KeystrokeForChar(13), (Keystroke{13, 28}));
  EXPECT_EQ(KeystrokeForChar(164), (Keystroke{164, 0}));  // ñ
}

}  // namespace
}  // namespace lector::console
