// A reader on a VGA machine with typed keys (the shell's fixture), whose messages can be set one
// by one and whose book directory can hold small modules, for the music control and the menu.
#pragma once

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "../shell/shell_fixture.h"
#include "module_builder.h"
#include "music/sound_output.h"
#include "reader/message_numbers.h"
#include "shell/music_control.h"

namespace lector::music {

struct MusicFixture : test::ShellFixture {
  std::filesystem::path dir = machine.dos.bookDirectory;
  std::size_t nextMessageAt = 1;  // where the next message set goes in the area

  MusicFixture() { reader.messages.messageCount = 300; }
  ~MusicFixture() override { StopMusic(machine, reader.music.player); }

  // Message n := text.
  void SetMessage(int n, const std::string& text) {
    MessageArea& a = reader.messages;
    std::memcpy(&a.area[nextMessageAt - 1], text.data(), text.size());
    a.area[nextMessageAt - 1 + text.size()] = 13;
    a.messageOffsetTable[static_cast<std::size_t>(n)] = static_cast<std::uint16_t>(nextMessageAt);
    nextMessageAt += text.size() + 1;
  }
  // A module of one sample of that many words, in the book directory.
  void WriteModule(const std::string& name, std::uint16_t sampleWords) {
    TestModule t;
    t.samples = {TestSample{sampleWords}};
    const std::filesystem::path written = t.Write(name);
    std::filesystem::copy_file(written, dir / name,
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(written);
  }
  // The title module named by message 130, playing through the printer-port DAC.
  void PlayTitleModule() {
    WriteModule("MUS", 1000);
    SetMessage(kTitleModuleMessage, "MUS");
    DetectSoundHardware(machine, reader.music.player);
    reader.music.soundDevice = 1;
    StartMusic(reader, kTitleModuleMessage);
    ASSERT_EQ(reader.music.currentModule, kTitleModuleMessage);
  }
};

}  // namespace lector::music
