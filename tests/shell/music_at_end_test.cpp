// The title music stops whenever the reader's run ends, also when the host ends the run while the
// music plays, so that no timer interrupt reaches the player once the reader is gone.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/host_stop.h"
#include "shell/start_up.h"
#include "shell_fixture.h"

namespace lector {
namespace {

namespace fs = std::filesystem;

// Chooses device b in the sound menu at start, then ends the run on the title screen.
class EndingHost : public test::TypingHost {
 public:
  int endAt = 0;
  bool playingAtEnd = false;

  void Idle(Machine& m, IdleKind kind) override {
    TypingHost::Idle(m, kind);
    if (idlePoints < endAt) return;
    playingAtEnd = !m.sound.biosVector;
    throw host::HostStop{3, "script ended"};
  }
};

TEST(MusicAtEndTest, TheHostEndingTheRunDuringTheTitleMusicStopsIt) {
  const fs::path dir = fs::path(testing::TempDir()) / "music_at_end";
  fs::remove_all(dir);
  fs::copy(LECTOR_DEMO_BOOK, dir, fs::copy_options::recursive);
  Machine m;
  m.dos.bookDirectory = dir;
  EndingHost host;
  host.typed.push_back(*console::KeyByName("b"));
  host.endAt = 2000;
  m.host = &host;
  EXPECT_THROW(RunReader(m), host::HostStop);
  EXPECT_TRUE(host.playingAtEnd) << "the run ended while the music played";
  EXPECT_TRUE(m.sound.biosVector) << "the timer interrupt is the BIOS's again";
  m.host = nullptr;
}

}  // namespace
}  // namespace lector
