// SoundMenu: the menu's key loop, the bounds of the rate typed and the choice of the device.
#include "shell/sound_menu.h"

#include <cstdint>
#include <optional>
#include <string>

#include "music/sound_output.h"
#include "platform/up_case.h"
#include "reader/keyboard.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/saved_drawing.h"
#include "render/text_styles.h"
#include "shell/music_control.h"
#include "shell/sound_menu_screen.h"
#include "shell/toolbar.h"

namespace lector::music {

namespace {

constexpr std::size_t kRateDigits = 5;
constexpr std::uint32_t kLowestRate = 5000;
constexpr std::uint32_t kHighestRate = 45000;
constexpr std::uint16_t kDefaultRate = 13000;
constexpr int kTypingFill = 0;  // the rate box while digits are typed (colour screens)
constexpr int kClosedFill = 3;  // the rate box once a key has closed the number

bool IsDigit(std::uint8_t key) {
  return key >= '0' && key <= '9';
}

bool IsDeviceLetter(std::uint8_t key) {
  return key >= 'A' && key <= 'P';
}

// The key that ended the menu, upper-cased, and the value of the rate text when digits were
// typed: held wider than the rate itself, so that 99999 is out of range rather than cut.
struct MenuAnswer {
  std::uint8_t key = 0;
  std::optional<std::uint32_t> typedRate;
};

// Reads keys until one that is not a digit arrives while no number is being typed. Digits build
// the rate text (its last five kept); a key that is not a device letter only closes the number,
// and the next key decides.
MenuAnswer ReadMenuKey(Reader& reader) {
  graph::Graph& g = reader.machine.graph;
  const bool colourScreen = !TwoColours(reader.colours);
  std::string rateText;
  bool typing = false;
  MenuAnswer answer;
  std::uint8_t& key = answer.key;
  do {
    key = UpCase(ReadKeyRaw(reader));
    if (IsDigit(key)) {
      typing = true;
      rateText += static_cast<char>(key);
      if (rateText.size() > kRateDigits) rateText.erase(0, rateText.size() - kRateDigits);
      if (colourScreen) graph::SetFillStyle(g, graph::SolidFill, kTypingFill);
      DrawRateBox(reader, rateText);
      answer.typedRate = static_cast<std::uint32_t>(std::stoul(rateText));
    } else if (typing) {
      if (!IsDeviceLetter(key)) key = '0';
      typing = false;
      if (colourScreen) graph::SetFillStyle(g, graph::SolidFill, kClosedFill);
      DrawRateBox(reader, rateText);
    }
    FlushKeys(reader);
  } while (IsDigit(key) || typing);
  return answer;
}

}  // namespace

void SoundMenu(Reader& reader) {
  if (!reader.state.soundEnabled) return;
  Machine& m = reader.machine;
  MusicControl& music = reader.music;
  HidePointer(reader);
  const SavedDrawing saved(m.graph);
  DetectSoundHardware(m, music.player);
  DrawSoundMenu(reader);
  const MenuAnswer answer = ReadMenuKey(reader);
  const std::uint32_t rate = answer.typedRate.value_or(music.sampleRate);
  music.sampleRate =
      rate < kLowestRate || rate > kHighestRate ? kDefaultRate : static_cast<std::uint16_t>(rate);
  SelectTextStyle(reader, 2);
  std::uint8_t key = answer.key;
  const bool present = key >= 'A' && key < 'A' + kEntryNoSound &&
                       music.player.devices[static_cast<std::size_t>(key - 'A')].port != 0;
  if (!present) {
    music.soundDevice = kNoSound;
    key = 'P';
    FadeOutMusic(reader, false);
  }
  SelectSoundDevice(music.player, static_cast<char>(key - 'A' + 'a'), music.soundDevice);
  MarkToolbarNotDrawn(reader);
  saved.Restore();
  ShowPointer(reader);
}

}  // namespace lector::music
