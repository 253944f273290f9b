// SaveTextScreen, RestoreTextScreen and the return to the start text mode.
#include "shell/text_screen.h"

#include "reader/reader.h"

namespace lector {

// Keeps one copy of the console's text memory, which the restore writes back only if it was taken.
// The return to text leaves graphics first, then changes the mode only when it differs.
void SaveTextScreen(Reader& reader) {
  reader.shell.savedTextScreen = reader.machine.console.memory;
  reader.shell.textScreenSaved = true;
}

void RestoreTextScreen(Reader& reader) {
  if (reader.shell.textScreenSaved)
    console::PutScreenMemory(reader.machine.console, reader.shell.savedTextScreen);
}

void ReturnToStartTextMode(Reader& reader) {
  Machine& m = reader.machine;
  graph::RestoreCrtMode(m.graph);
  if (console::LastMode(m.console) != reader.state.startTextMode)
    console::TextMode(m, reader.state.startTextMode);
}

}  // namespace lector
