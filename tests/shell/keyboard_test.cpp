// The reader's keyboard reads: the type-ahead rules, extended keys and the end of the run that
// the host asks for while the reader waits.
#include <gtest/gtest.h>

#include "reader/halt.h"
#include "reader/keyboard.h"
#include "shell_fixture.h"

namespace lector::test {
namespace {

using KeyboardTest = ShellFixture;

TEST_F(KeyboardTest, ReadKeyRawGivesAnExtendedKeyAsZeroThenItsScanCodeWithoutWaiting) {
  Type("PgDn");
  EXPECT_EQ(ReadKeyRaw(reader), 0);
  const int idleBefore = host.idlePoints;
  EXPECT_EQ(ReadKeyRaw(reader), 0x51);
  EXPECT_EQ(host.idlePoints, idleBefore);
}

TEST_F(KeyboardTest, ReadKeyFlushedIgnoresKeysTypedBeforeItAndDropsAnExtendedKeysScanCode) {
  TypeAhead("S");
  Type("F1");
  Type("N");
  EXPECT_EQ(ReadKeyFlushed(reader), 0);
  EXPECT_FALSE(console::KeyPressed(machine));
  EXPECT_EQ(ReadKeyFlushed(reader), 'N');
}

TEST_F(KeyboardTest, FlushKeysDropsEveryWaitingKeyAndPeeksLeaveTheKeyWaiting) {
  TypeAhead("Home");
  EXPECT_EQ(PeekKeyChar(reader), 0);
  EXPECT_EQ(PeekKeyScan(reader), 0x47);
  EXPECT_TRUE(console::KeyPressed(machine));
  TypeAhead("a");
  FlushKeys(reader);
  EXPECT_FALSE(console::KeyPressed(machine));
  EXPECT_EQ(PeekKeyScan(reader), 0);
}

TEST_F(KeyboardTest, AClosedWindowEndsTheWaitWithExitCodeZero) {
  machine.endRequested = true;
  try {
    ReadKeyRaw(reader);
    FAIL() << "the wait did not end";
  } catch (const HaltRequest& halt) {
    EXPECT_EQ(halt.exitCode, 0);
  }
}

}  // namespace
}  // namespace lector::test
