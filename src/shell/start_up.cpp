// RunReader and ReaderMain: start-up, the main loop and the end of the run.
#include "shell/start_up.h"

#include <string>

#include "book/chapter.h"
#include "book/file_names.h"
#include "book/messages.h"
#include "book/notes_index_file.h"
#include "book/settings_file.h"
#include "pictures/screen_mode.h"
#include "platform/cp437.h"
#include "reader/halt.h"
#include "reader/keyboard.h"
#include "reader/message_numbers.h"
#include "reader/pointer.h"
#include "reader/random.h"
#include "reader/reader.h"
#include "shell/ask_key.h"
#include "shell/command_line.h"
#include "shell/commands.h"
#include "shell/draw_page.h"
#include "shell/end_of_run.h"
#include "shell/exit_handler.h"
#include "shell/host_hooks.h"
#include "shell/music_control.h"
#include "shell/reader_screen.h"
#include "shell/reader_state_fields.h"
#include "shell/sound_menu.h"
#include "shell/text_screen.h"
#include "shell/title_screen.h"
#include "shell/toolbar.h"
#include "tools/bookmark.h"
#include "tools/notes_index.h"
#include "tools/notes_marker.h"
#include "tools/notes_names.h"

namespace lector {

namespace {

// Takes the program from the text screen into the book and back. RunReader checks the DOS version,
// builds the Reader, installs its hooks and runs ReaderMain, which saves the text screen, enters
// graphics, loads the book's data and then alternates between pages and the title screen. The
// state's currentPage and leaveRequested steer that loop. The end arrives as an exception, which
// RunReader turns into an exit code, a report and a call of the exit handler.
constexpr int kDosVersionExit = 100;
constexpr std::size_t kDirectoryLength = 80;
constexpr std::size_t kModuleNameLength = 12;
constexpr std::int64_t kModuleProbeOffset = 13000;

void RememberStartScreen(Reader& reader) {
  Machine& m = reader.machine;
  ReaderState& s = reader.state;
  const dos::SplitName split = dos::FSplit(dos::ParamStr(m.dos, 0));
  s.programDirectory = split.dir == "..\\" ? std::string() : split.dir;
  s.startDirectory = dos::GetDir(m.dos, 0).substr(0, kDirectoryLength);
  s.startTextAttr = m.console.textAttr;
  s.startCursorRow = static_cast<std::int16_t>(console::WhereY(m.console));
  // Only the low byte is kept, so the 8x8 font flag, which the CRT unit adds as 256, does not
  // disturb the comparison with CO80 below.
  s.startTextMode = static_cast<std::uint8_t>(console::LastMode(m.console) & 0xFF);
  console::GotoXY(m.console, 1, s.startCursorRow - 1);
  console::ClrEol(m.console);
  // Must come after the line above the cursor is cleared, so that the copy lacks that line, and
  // before TextMode, which clears the screen.
  SaveTextScreen(reader);
  if (s.startTextMode != console::CO80 && s.startTextMode != console::Mono)
    console::TextMode(m, console::CO80);
}

void EnterGraphics(Reader& reader) {
  ReaderState& s = reader.state;
  DetectGraphics(reader);
  s.notesDirectory.clear();
  const bool wantsVgaHigh = ReadCommandLine(reader);
  // VGA starts in its 350-line mode unless the command line asked for the high one; every other
  // adapter keeps the detected mode.
  s.displayMode =
      s.graphDriver == graph::VGA && !wantsVgaHigh ? std::int16_t{graph::VGAMed} : s.detectedMode;
  if (s.notesDirectory.empty()) s.notesDirectory = s.programDirectory;
  SetScreenMode(reader, s.displayMode);
}

// Whether the title module is present and of the kind the sound menu plays: four bytes of its
// sample data checked.
bool TitleModuleFound(Reader& reader) {
  Machine& m = reader.machine;
  const std::string name = GetMessage(reader, kTitleModuleMessage).substr(0, kModuleNameLength);
  if (!IsConfinedName(name)) return false;
  dos::SearchRec found;
  dos::FindFirst(m, name, dos::Archive, found);
  if (m.dos.dosError != 0) return false;
  OpenBookFile(reader, name);
  std::array<std::uint8_t, 8> probe{};
  std::size_t read = 0;
  dos::Seek(m, reader.bookFile, kModuleProbeOffset);
  // A file that ends too early gives fewer than 8 in read, and the test below then fails whatever
  // probe holds.
  dos::BlockRead(m, reader.bookFile, probe, probe.size(), &read);
  dos::Close(m, reader.bookFile);
  // Reading the I/O result also clears it, so an error from the probe does not reach a later file
  // operation.
  dos::IOResult(m.dos);
  return read == probe.size() && probe[1] == 0x8F && probe[2] == 0x50 && probe[3] == 0x00 &&
         probe[5] == 0x00;
}

// The title screen after Esc or the idle time: true when reading goes on.
bool TitleScreenResumes(Reader& reader) {
  const std::uint8_t key = TitleScreen(reader);
  ResetPointer(reader);
  // An extended key returns 0 and leaves its scan code waiting, which could otherwise be taken as
  // the first command.
  FlushKeys(reader);
  return key != 27;
}

}  // namespace

void ReaderMain(Reader& reader) {
  Machine& m = reader.machine;
  ReaderState& s = reader.state;
  Randomize(reader);
  if (!RegisterStrokedFonts(reader)) Halt(0);
  m.dos.fileMode = 0;
  reader.search.lastSearchText.clear();
  s.historyDepth = 1;
  RememberStartScreen(reader);
  EnterGraphics(reader);
  LoadBookDirectory(reader);
  SetStartColoursAndMetrics(reader);
  LoadMessageArea(reader);
  if (TitleModuleFound(reader)) music::SoundMenu(reader);
  StartPointer(reader);
  s.leaveRequested = true;
  LoadNotesIndex(reader, NotesIndexName(reader));
  s.leaveRequested = false;
  if (!TitleScreenResumes(reader)) {
    s.leaveRequested = true;
    // AskResume, which sets bookmarkPage on the other path, is not called after Esc, so the stored
    // value is read here.
    s.bookmarkPage = ReadBookmark(reader);
  } else {
    s.currentPage = AskResume(reader);
  }
  while (!s.leaveRequested) {
    ShowPage(reader, s.currentPage);
    const std::int16_t page = s.currentPage;
    if (page > 0 && HasNote(reader.notesIndex, page))
      DrawNotesMarker(reader, reader.screen.centreX + 200, 0);
    RunCommands(reader, s.currentPage, s.leaveRequested);
    if (s.leaveRequested) {
      HidePointer(reader);
      const bool resumes = TitleScreenResumes(reader);
      // Closes the pair: after the reset the pointer stays off until the next page is drawn.
      ShowPointer(reader);
      // Any key but Esc, or a click, cancels the request and the loop shows currentPage again;
      // after Esc the flag stays set and ends the loop.
      if (resumes) s.leaveRequested = false;
    }
  }
  EndOfRun(reader);
}

int RunReader(Machine& m) {
  // The low byte is the major version: 2.11 gives 2 and is refused, 3.30 gives 3 and passes.
  if ((dos::DosVersion(m.dos) & 0xFF) <= 2) {
    console::WriteLn(m, "Este programa no funciona con una versi\xA2n del DOS menor o igual a 2");
    return kDosVersionExit;
  }
  Reader reader(m);
  reader.hooks.askKey = [](Reader& r, std::string_view text) { return AskKey(r, text); };
  reader.hooks.drawToolbar = DrawToolbar;
  reader.hooks.markToolbarNotDrawn = MarkToolbarNotDrawn;
  reader.hooks.endWithoutFarewell = EndWithoutFarewell;
  // These three objects live until RunReader returns, so they still exist while the handlers below
  // run, and they are destroyed in reverse order before the reader they refer to.
  const ReaderStateFieldsInstalled fields(reader);
  const HostHooksInstalled hostHooks(reader);
  const music::MusicStoppedAtEnd music{m, reader.music.player};
  int code = 0;
  try {
    ReaderMain(reader);
  } catch (const HaltRequest& halt) {
    code = halt.exitCode;
    m.endReport = halt.report;
    ExitHandler(reader, code, false, 0);
  } catch (const RunTimeError& error) {
    code = error.code;
    m.endReport = "run-time error " + std::to_string(code);
    if (!error.reason.empty()) m.endReport += ": " + Cp437ToUtf8(error.reason);
    ExitHandler(reader, code, true, 0, error.reason);
  }
  return code;
}

}  // namespace lector
