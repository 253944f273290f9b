// The reader refuses DOS 2 and older before anything else.
#include <gtest/gtest.h>

#include "platform/machine.h"
#include "shell/start_up.h"

namespace lector {
namespace {

TEST(DosVersionTest, DosTwoEndsWithCode100AndTheMessage) {
  Machine m;
  m.dos.versionMajor = 2;
  EXPECT_EQ(RunReader(m), 100);
  EXPECT_EQ(console::TextScreenLine(m.console, 0),
            "Este programa no funciona con una versi\xA2n del DOS menor o igual a 2");
  EXPECT_FALSE(m.graph.initialised);
}

}  // namespace
}  // namespace lector
