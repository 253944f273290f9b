// ShowDosScreen.
#include "shell/dos_screen.h"

#include "reader/keyboard.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "shell/text_screen.h"
#include "shell/toolbar.h"

namespace lector {

// Swaps the graphics page for the saved text screen, writes the start directory as a prompt and
// returns the next key. The toolbar and page screen are flagged as not drawn before graphics goes.
std::uint8_t ShowDosScreen(Reader& reader) {
  Machine& m = reader.machine;
  MarkToolbarNotDrawn(reader);
  reader.pageScreen.screenPrepared = false;
  ReturnToStartTextMode(reader);
  RestoreTextScreen(reader);
  m.console.textAttr = reader.state.startTextAttr;
  console::GotoXY(m.console, 1, reader.state.startCursorRow - 1);
  dos::IOResult(m.dos);
  console::Write(m, reader.state.startDirectory + ">");
  return ReadKeyFlushed(reader);
}

}  // namespace lector
