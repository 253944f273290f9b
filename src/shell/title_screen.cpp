// TitleScreen, MeasureClockSpeed, TakeIdleReference and IdleCheck. The title art and its
// animation are drawn by the pictures subsystem.
#include "shell/title_screen.h"

#include <algorithm>

#include "book/chapter.h"
#include "book/messages.h"
#include "pictures/palettes.h"
#include "pictures/screen_mode.h"
#include "pictures/title_art.h"
#include "platform/cp437.h"
#include "reader/message_numbers.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "shell/music_control.h"
#include "shell/toolbar.h"

namespace lector {

namespace {

constexpr int kTitlePollMs = 100;
constexpr int kAnimationX = 436;
constexpr int kQuietFrameMs = 30;  // no sound device: nothing else takes the machine's time
constexpr int kPlayingFrameMs = 12;

}  // namespace

void MeasureClockSpeed(Reader& reader) {
  Machine& m = reader.machine;
  BusyClock(reader, reader.screen.centreX - 8, reader.screen.centreY - 8);
  const dos::DosTime t = dos::GetTime(m);
  dos::SetTime(m, t.hour, t.minute, 0, 0);
  std::uint16_t polls = 0;
  while (dos::GetTime(m).second != 1 && polls < 0xFFFF) ++polls;
  reader.pageScreen.clockPollsPerSecond = polls;
}

std::uint8_t TitleScreen(Reader& reader) {
  Machine& m = reader.machine;
  MarkToolbarNotDrawn(reader);
  if (reader.pageScreen.clockPollsPerSecond == 0) MeasureClockSpeed(reader);
  SetScreenMode(reader, reader.state.displayMode);
  LoadStandardPalette(reader, true);
  SetPromptColour(reader);
  music::MusicControl& music = reader.music;
  if (music.currentModule > 0) music::FadeOutMusic(reader, true);
  DrawTitleArt(reader, GetMessage(reader, kMessageTitleArt));
  m.caption = Cp437ToUtf8(GetMessage(reader, kMessageBookTitle));
  music::StartMusic(reader, kTitleModuleMessage);
  if (!TwoColours(reader.colours)) {
    AnimateTitle(reader, kAnimationX, reader.screen.maxY >= 400 ? 339 : 247,
                 music.soundDevice == music::kNoSound ? kQuietFrameMs : kPlayingFrameMs);
    ReleaseTitleSheet(reader);
  }
  std::uint8_t result = 0;
  for (;;) {
    if (console::KeyPressed(m)) {
      if (music.soundDevice != music::kNoSound) music::FadeOutMusic(reader, true);
      result = console::ReadKey(m);
      break;
    }
    if (PollMouse(reader).buttons != 0) {
      result = ' ';
      break;
    }
    console::Delay(m, kTitlePollMs);
  }
  SetScreenMode(reader, reader.state.displayMode);
  return result;
}

void TakeIdleReference(Reader& reader) {
  const dos::DosTime t = dos::GetTime(reader.machine);
  reader.shell.idleHour = t.hour;
  reader.shell.idleMinute = t.minute;
  reader.shell.idleSecond = t.second;
}

bool IdleCheck(Reader& reader) {
  ShellState& s = reader.shell;
  // A pass counts as the clock reads its time would have held: the window host's passes last
  // as the program's do, the headless host's waits stretch them, and the clock is still looked
  // at about once a second.
  const std::int64_t now = reader.machine.timing.now;
  const std::int64_t passes = std::max<std::int64_t>(1, (now - s.idleCheckNs) / cost::clockRead);
  s.idleCheckNs = now;
  if (s.idlePollCounter > 0) {
    s.idlePollCounter = static_cast<std::uint16_t>(
        s.idlePollCounter - std::min<std::int64_t>(s.idlePollCounter, passes));
    return false;
  }
  const dos::DosTime t = dos::GetTime(reader.machine);
  s.idlePollCounter = reader.pageScreen.clockPollsPerSecond;
  if (t.hour < s.idleHour) {
    s.idleHour = t.hour;
    s.idleMinute = t.minute;
    s.idleSecond = t.second;
    return false;
  }
  const std::int32_t seconds = t.hour * 3600 + t.minute * 60 + t.second;
  const std::int32_t reference = s.idleHour * 3600 + s.idleMinute * 60 + s.idleSecond;
  return seconds - reference > reader.state.idleSeconds;
}

}  // namespace lector
