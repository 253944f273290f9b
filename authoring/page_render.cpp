// Rendering one page of a book as the reader shows it, for cpzinfo --render and the benches.
#include "authoring/page_render.h"

#include "authoring/authoring_error.h"
#include "book/chapter.h"
#include "book/messages.h"
#include "host/png_file.h"
#include "pictures/screen_mode.h"
#include "render/text_styles.h"
#include "shell/draw_page.h"
#include "shell/reader.h"

namespace lector {

void PrepareReader(Machine& machine, Reader& reader, const RenderRequest& request) {
  machine.timing.speed = Speed::max;
  machine.dos.bookDirectory = request.book;
  graph::Graph& g = machine.graph;
  g.adapter = request.adapter;
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(g, driver, mode, "");
  graph::RegisterBGIfont(g, graph::TriplexFont);
  graph::RegisterBGIfont(g, graph::SmallFont);
  reader.state.programDirectory = "C:\\";
  reader.askKey = [](Reader&, std::string_view) -> std::uint8_t { return 'N'; };
  reader.state.graphDriver = static_cast<std::int16_t>(driver);
  reader.state.detectedMode = static_cast<std::int16_t>(mode);
  reader.state.displayMode = static_cast<std::int16_t>(mode);
  SetScreenMode(reader, mode);
  ColourScheme& c = reader.colours;
  if (c.colourClass == 1) {
    c.paperColour = 1;
    c.inkColour = 0;
  } else {
    c.paperColour = 7;
    c.inkColour = static_cast<std::int16_t>(driver == graph::VGA ? 8 : 0);
  }
  LoadBookDirectory(reader);
  graph::SetColor(g, c.inkColour);
  SetDefaultTextMetrics(reader);
  LoadMessageArea(reader);
}

void RenderRequestedPage(Reader& reader, const RenderRequest& request) {
  RenderState& r = reader.render;
  r.focusMode = request.focus.has_value();
  if (request.focus) {
    r.focusColumn = static_cast<std::int16_t>(request.focus->first);
    r.focusLine = static_cast<std::int16_t>(request.focus->second);
  }
  reader.state.currentPage = request.page;
  ShowPage(reader, request.page);
}

void RenderPageToPng(const RenderRequest& request, const std::filesystem::path& png) {
  Machine machine;
  Reader reader(machine);
  PrepareReader(machine, reader, request);
  RenderRequestedPage(reader, request);
  if (!host::WritePng(png, host::ScreenImage(machine)))
    throw AuthoringError("cannot write " + png.string());
}

}  // namespace lector
