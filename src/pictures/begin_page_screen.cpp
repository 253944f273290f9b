// BeginPageScreen: the page's screen in the configured mode, then cleared.
#include "pictures/page_screen.h"
#include "pictures/screen_mode.h"
#include "reader/pointer.h"
#include "reader/reader.h"

namespace lector {

void BeginPageScreen(Reader& reader, int colour) {
  graph::Graph& g = reader.machine.graph;
  const int mode = reader.state.displayMode;
  // A VGA left in another mode is switched back; the toolbar and the pointer then start over.
  if (reader.state.graphDriver == graph::VGA && graph::GetGraphMode(g) != mode) {
    SetScreenMode(reader, mode);
    reader.hooks.markToolbarNotDrawn(reader);
    ResetPointer(reader);
  }
  if (!reader.pageScreen.screenPrepared) {
    SetScreenMode(reader, mode);
    ResetPointer(reader);
  }
  ClearPageArea(reader, colour);
  reader.pageScreen.screenPrepared = true;
  graph::SetTextJustify(g, graph::LeftText, graph::TopText);
}

}  // namespace lector
