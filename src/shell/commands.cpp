// RunCommands and RunCommand: the wait for a key, a click or the idle time, and the commands of
// the keys and of the toolbar.
#include "shell/commands.h"

#include "book/settings_file.h"
#include "pictures/colour_editor.h"
#include "pictures/screen_mode.h"
#include "platform/console/scan_codes.h"
#include "reader/keyboard.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/hit_entry.h"
#include "shell/about_page.h"
#include "shell/dos_screen.h"
#include "shell/draw_page.h"
#include "shell/end_of_run.h"
#include "shell/go_to_page.h"
#include "shell/history.h"
#include "shell/music_control.h"
#include "shell/page_steps.h"
#include "shell/selection.h"
#include "shell/sound_menu.h"
#include "shell/title_screen.h"
#include "shell/toolbar.h"
#include "shell/toolbar_commands.h"
#include "tools/bookmark.h"
#include "tools/find_text.h"
#include "tools/lists.h"
#include "tools/notes_editor.h"
#include "tools/print_dialog.h"

namespace lector {

namespace {

// Waits on a drawn page for input and carries out the command it stands for. RunCommands polls the
// keyboard, the mouse and the idle time; Click turns a press into a toolbar command or follows an
// entry itself, and RunCommand acts on the command byte. The handlers change `page` through its
// reference and return whether the page must be drawn again, which ends the wait and hands control
// back to the caller. `leave` tells the caller that the reader wants out. The menuMode in the
// reader's state decides what Enter, Tab, Esc and clicks on the page mean.
constexpr std::int16_t kLastPointerStyle = 22;

// Gives the unsigned lastPage as a signed int, so that the negative pages compare as lying before
// it.
int LastPage(const Reader& reader) {
  return reader.directory.lastPage;
}

// Sets the page unless it already is that page; reports whether it changed.
bool GoTo(Reader& reader, std::int16_t& page, int target) {
  if (page == target) return false;
  page = static_cast<std::int16_t>(target);
  ResetQuarter(reader);
  return true;
}

bool Backspace(Reader& reader, bool fromToolbar, std::int16_t& page) {
  if (reader.render.focusMode) return StepUp(reader, page);
  // Page 1 and the negative pages have nothing before them here, but page 0 steps back to -1.
  if (page <= 1 && page != 0) return false;
  // On the history page the key goes back through the history, while the toolbar button steps to
  // the page before.
  if (page != kHistoryPage || fromToolbar)
    --page;
  else
    PopHistory(reader, page);
  if (fromToolbar) WaitForButtonsUp(reader, false);
  return true;
}

void ChangeColours(Reader& reader) {
  ColourScheme& c = reader.colours;
  const int driver = reader.state.graphDriver;
  if (TwoColours(c)) {
    // Both colours flip between 0 and 1, so paper 0 with ink 1 becomes paper 1 with ink 0.
    c.paperColour = static_cast<std::int16_t>((c.paperColour + 1) & 1);
    c.inkColour = static_cast<std::int16_t>((c.inkColour + 1) & 1);
  } else if (driver == graph::VGA) {
    ColourEditor(reader);
  } else if (c.paperColour == 7) {
    c.paperColour = 8;
    c.inkColour = 11;
  } else {
    c.paperColour = 7;
    c.inkColour = 0;
  }
}

bool Enter(Reader& reader, std::int16_t& page) {
  const int mode = reader.state.menuMode;
  // Outside the menus Enter turns the page. On the last page this test fails and the mode is tried
  // as a menu below.
  if (page < LastPage(reader) && (mode == 0 || mode > 20)) {
    ++page;
    ResetQuarter(reader);
    return true;
  }
  if (SelectionMode(mode)) {
    reader.render.menuSelection[static_cast<std::size_t>(mode)] = reader.render.selectedEntry;
    ActivateEntry(reader, reader.render.selectedEntry, page);
    ResetQuarter(reader);
    // Drawn again even if the page number is the same, because ActivateEntry may have changed the
    // text style instead.
    return true;
  }
  // A popup never ends with Enter, so it leaves the page as it is.
  if (mode == 8) PopupMenu(reader, reader.render.selectedEntry);
  return false;
}

// Carries out the keys that arrive as a 0 byte and a scan code; the result says whether to draw
// the page again.
bool ExtendedKey(Reader& reader, std::uint8_t scan, std::int16_t& page) {
  switch (scan) {
    case scan::kF1:
      PrintDialog(reader, page);
      return true;
    case scan::kF2:
    case scan::kShiftF2:
      reader.render.focusMode = false;
      FindText(reader, scan == scan::kShiftF2);
      return true;
    case scan::kF5:
      // Notes can be edited only on pages from 1 up.
      if (page <= 0) return false;
      NotesEditor(reader, page, reader.screen.centreX + 220, !ShortScreen(reader.screen) ? 24 : 0);
      return true;
    case scan::kHome:
      return GoTo(reader, page, 1);
    case scan::kEnd:
      return GoTo(reader, page, LastPage(reader));
    case scan::kPgUp:
      // As with Backspace, page 0 may go back to -1, while page 1 and the negative pages stay.
      if (page <= 1 && page != 0) return false;
      --page;
      ResetQuarter(reader);
      return true;
    case scan::kPgDn:
      if (page >= LastPage(reader)) return false;
      ++page;
      ResetQuarter(reader);
      return true;
    case scan::kUp:
      return StepUp(reader, page);
    case scan::kDown:
      return StepDown(reader, page);
    case scan::kRight:
      return StepRight(reader, page);
    case scan::kLeft:
      return StepLeft(reader, page);
    case scan::kTab:
      // In a grid only Left pairs entry 39 with 20; Shift-Tab moves as Tab does.
      if (reader.state.menuMode == 8) {
        GridMove(reader, scan);
        return false;
      }
      return StepLeft(reader, page);
    default:
      return false;
  }
}

// The Space command: the DOS screen, and back to graphics only on Space.
void DosScreenCommand(Reader& reader) {
  music::MusicControl& music = reader.music;
  if (music.soundDevice != music::kNoSound) music::StopMusic(reader.machine, music.player);
  // Cleared even when there was no sound device and so nothing to stop.
  music.currentModule = 0;
  if (ShowDosScreen(reader) != ' ') EndWithoutFarewell(reader);
  SetScreenMode(reader, reader.state.displayMode);
  ResetPointer(reader);
}

bool DCommand(Reader& reader, std::int16_t& page) {
  const BookDirectory& d = reader.directory;
  std::uint16_t& index = reader.shell.cycleIndex;
  ++index;
  ResetQuarter(reader);
  // Entries count from 1: with three pages, index 3 goes to 4 and wraps to 1. The second test
  // keeps the index within kMaxCyclePages even if the directory gives a larger count.
  if (index > d.cyclePageCount || index > kMaxCyclePages) index = 1;
  page = d.cyclePageTable[index];
  return true;
}

}  // namespace

bool RunCommand(Reader& reader, std::uint8_t command, bool fromToolbar, std::int16_t& page,
                bool& leave) {
  ReaderState& s = reader.state;
  RenderState& r = reader.render;
  ColourScheme& c = reader.colours;
  // Only the letters a to z are folded, 97 becoming 65; other bytes, the toolbar's own codes among
  // them, pass unchanged.
  const std::uint8_t key =
      command >= 'a' && command <= 'z' ? static_cast<std::uint8_t>(command - 32) : command;
  // The about page, the colour editor and the print dialog wait for a key or a button: the
  // toolbar press that started them must be let go first, or it would answer them at once.
  if (fromToolbar && (key == 'A' || key == 'F' || key == kPrintCommand)) WaitForButtonsUp(reader);
  switch (key) {
    case 0:
      // The 0 byte only announces an extended key, so a second read fetches its scan code.
      return ExtendedKey(reader, ReadKeyRaw(reader), page);
    case kSearchCommand:
    case kSearchAgainCommand:
      r.focusMode = false;
      FindText(reader, key == kSearchAgainCommand);
      return true;
    case kPrintCommand:
      PrintDialog(reader, page);
      return true;
    case kFirstPageCommand:
      return GoTo(reader, page, 1);
    case kLastPageCommand:
      return GoTo(reader, page, LastPage(reader));
    case kNextPageCommand: {
      bool redraw = true;
      if (r.focusMode)
        redraw = StepDown(reader, page);
      else if (page < LastPage(reader))
        ++page;
      else
        redraw = false;
      // Waits even when the page did not change, so that one press of the button counts as one
      // step.
      WaitForButtonsUp(reader, false);
      return redraw;
    }
    case 'A':
      ShowAboutPage(reader);
      FlushKeys(reader);
      return true;
    case 'B':
      if (s.bookmarkPage == kNoBookmark) return false;
      SetBookmark(reader, kNoBookmark);
      // Clearing the bookmark redraws only a page whose drawing was interrupted or one numbered 0
      // or below; setting it under S looks at the interruption alone.
      return r.pageInterrupted || page <= 0;
    case 'C':
      HidePointer(reader);
      // The styles run from 0 to 22 and start over: 21 goes to 22, and 22 to 0.
      c.pointerStyle = c.pointerStyle >= kLastPointerStyle
                           ? std::int16_t{0}
                           : static_cast<std::int16_t>(c.pointerStyle + 1);
      ShowPointer(reader);
      return false;
    case 'D':
      return DCommand(reader, page);
    case 'F':
      ChangeColours(reader);
      return true;
    case 'I':
      if (s.menuMode == 1) return false;
      // In mode 4 the command goes to page -1 with its first entry selected. In the other modes
      // the list is shown and the wait goes on, with no redraw to wipe it out.
      if (s.menuMode == 4) {
        page = -1;
        reader.render.menuSelection[4] = 1;
        return true;
      }
      ShowIndexList(reader, reader.messages.indexRangeFirst, reader.messages.indexRangeLast);
      return false;
    case 'M':
      if (!s.soundEnabled) return false;
      HidePointer(reader);
      music::FadeOutMusic(reader, true);
      music::SoundMenu(reader);
      ShowPointer(reader);
      return true;
    case 'O':
      ReadOptions(reader, kOptionsFileName);
      // Comes after ReadOptions, so that 7 and 8 stand on these two drivers whatever the options
      // did to the colours.
      if (s.graphDriver == graph::VGA || s.graphDriver == graph::IBM8514) {
        c.paperColour = 7;
        c.inkColour = 8;
      }
      return true;
    case 'P':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
      // The key goes along, so the dialog can tell P from a first digit; 0 is not among the cases
      // and opens nothing.
      GoToPageDialog(reader, key, page);
      return true;
    case 'S':
      if (s.bookmarkPage == page) return false;
      SetBookmark(reader, page);
      return r.pageInterrupted;
    case 'T':
      ShowStyleList(reader);
      // Mode 20 keeps Enter from turning the page, since that needs mode 0 or one above 20, and
      // keeps Esc from leaving the reader.
      s.menuMode = 20;
      return false;
    case 'U':
      if (page != 0) {
        page = 0;
        ResetQuarter(reader);
      }
      return true;
    case 'V':
      if (s.bookmarkPage == kNoBookmark || s.bookmarkPage == page) return false;
      page = s.bookmarkPage;
      return true;
    case 'Z':
      r.focusMode = !r.focusMode;
      if (r.focusMode) ResetQuarter(reader);
      MarkToolbarNotDrawn(reader);
      DrawToolbar(reader, kToolbarCollapsed);
      return true;
    case ' ':
      DosScreenCommand(reader);
      return true;
    case '+':
      if (!ToolbarExpanded(reader)) DrawToolbar(reader, kToolbarExpanded);
      return false;
    case '-':
      if (ToolbarExpanded(reader)) DrawToolbar(reader, kToolbarCollapsed);
      return false;
    case keys::kBackspace:
      return Backspace(reader, fromToolbar, page);
    case keys::kTab:
      if (s.menuMode == 1) SelectNext(reader);
      if (s.menuMode == 8) GridMove(reader, keys::kTab);
      return false;
    case keys::kEnter:
      return Enter(reader, page);
    case keys::kEsc:
      // In modes 4 and 20 Esc only has the page drawn again. Returning true ends the wait in both
      // cases, and `leave` tells them apart.
      if (s.menuMode != 4 && s.menuMode != 20) leave = true;
      return true;
    default:
      return false;
  }
}

namespace {

// A button down during the wait: the toolbar, the back box of page 1000 or the page's entries.
// Returns the command of a toolbar button, else kNoCommand.
std::uint8_t Click(Reader& reader, const mouse::MouseState& ms, std::int16_t startPage,
                   std::int16_t& page) {
  const ScreenMetrics& s = reader.screen;
  ReaderState& st = reader.state;
  // With maxY 479 and a bar height of 20 the toolbar takes the rows from 460 down, the back box
  // 440 to 458 and the entries those above 459; row 459 belongs to none of them.
  if (ms.y > s.maxY - s.barHeight) {
    const int command = ToolbarCommand(reader, ms.x, ms.buttons);
    if (command == kToolbarExpand) DrawToolbar(reader, kToolbarExpanded);
    if (command == kToolbarCollapse) {
      DrawToolbar(reader, kToolbarCollapsed);
      WaitForButtonsUp(reader, false);
    }
    // Both are finished here, so RunCommand gets nothing more to do for them.
    if (command == kToolbarExpand || command == kToolbarCollapse) return kNoCommand;
    return static_cast<std::uint8_t>(command);
  }
  if (ms.y > s.maxY - 2 * s.barHeight && ms.y < s.maxY - s.barHeight && ms.x > s.maxX - 20 &&
      page == kHistoryPage && st.historyDepth > 1) {
    WaitForButtonsUp(reader, false);
    PopHistory(reader, page);
    // The page is drawn here because the kNoCommand returned next asks for no redraw.
    ShowPage(reader, page);
    return kNoCommand;
  }
  if (ms.y < s.maxY - s.barHeight) {
    if (SelectionMode(st.menuMode)) {
      LinkTable& links = reader.render.links;
      if (HitEntry(reader, false, ms.x, ms.y) && links.next <= reader.render.entryCount) {
        SelectEntryUnderPointer(reader);
        // Mode 1 remembers the entry before it is followed; the higher modes do so below, and only
        // when the click led to another page.
        if (st.menuMode == 1) reader.render.menuSelection[1] = links.next;
        ActivateEntry(reader, links.next, page);
      }
      if (page != startPage && st.menuMode > 1)
        reader.render.menuSelection[st.menuMode] = links.next;
      ShowPage(reader, page);
    } else if (st.menuMode == 8 && HitEntry(reader, true, ms.x, ms.y)) {
      SelectEntryUnderPointer(reader);
      PopupMenu(reader, reader.render.links.next);
    }
  }
  return kNoCommand;
}

}  // namespace

void RunCommands(Reader& reader, std::int16_t& page, bool& leave) {
  Machine& m = reader.machine;
  DrawToolbar(reader, kToolbarCollapsed);
  std::uint8_t pending = kNoCommand;
  reader.shell.idlePollCounter = reader.pageScreen.clockPollsPerSecond;
  reader.shell.idleCheckNs = m.timing.now;
  for (;;) {
    // Taken anew in each round, so the idle time counts from the last command and not from the
    // drawing of the page.
    TakeIdleReference(reader);
    if (pending == 'I') console::Delay(m, 500);
    pending = kNoCommand;
    const std::int16_t startPage = page;
    bool buttonSeen = false;
    while (!buttonSeen && !console::KeyPressed(m)) {
      // Running out of idle time leaves at once, without running a command.
      if (IdleCheck(reader)) {
        leave = true;
        return;
      }
      const mouse::MouseState ms = PollMouse(reader);
      if (ms.buttons != 0) {
        buttonSeen = true;
        pending = Click(reader, ms, startPage, page);
      }
    }
    // A key wins over a click seen in the same round: the toolbar command is dropped, though what
    // Click did itself remains.
    const bool fromKey = console::KeyPressed(m);
    const std::uint8_t command = fromKey ? ReadKeyRaw(reader) : pending;
    const bool redraw = RunCommand(reader, command, !fromKey, page, leave);
    // Without this wait a button still held down would be taken as a new click in the next round.
    WaitForButtonsUp(reader);
    if (redraw) return;
  }
}

}  // namespace lector
