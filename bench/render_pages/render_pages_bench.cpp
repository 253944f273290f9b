// Drawing the demo book's pages as the reader shows them, with drawing free of machine time
// (speed max): each page on its own (reported as the median of repetitions), and the whole book
// page after page, from the about page to the last. The reader is set up directly as its
// start-up leaves it on a VGA, so that each repetition draws the page alone: a run of the whole
// reader to the page (as cpzinfo --render does) would measure the start-up every time. A key is
// typed whenever a page waits for one, as for a figure that starts on a key.
#include <benchmark/benchmark.h>

#include <string>

#include "book/book_directory.h"
#include "book/chapter.h"
#include "book/messages.h"
#include "reader/reader.h"
#include "shell/draw_page.h"
#include "shell/reader_screen.h"

namespace lector {
namespace {

// Types a space at every input wait; the clock of day is machine time.
class TypingHost : public HostPort {
 public:
  void Idle(Machine& m, IdleKind kind) override {
    if (kind == IdleKind::input) console::PushKey(m.console, *console::KeyByName("Space"));
  }
  HostTime Clock(const Machine& m) const override { return {.nsOfDay = m.timing.now}; }
};

// The reader's screen on a VGA at 640×350 as start-up leaves it, with the demo book's directory
// and message area.
void PrepareReader(Machine& machine, Reader& reader) {
  static TypingHost host;
  machine.host = &host;
  machine.timing.speed = Speed::max;
  machine.dos.bookDirectory = LECTOR_DEMO_BOOK;
  reader.state.programDirectory = "C:\\";
  EnterReaderScreen(reader, graph::Adapter::vga, graph::VGAMed);
  LoadBookDirectory(reader);
  LoadMessageArea(reader);
}

void Show(Reader& reader, std::int16_t page) {
  reader.state.currentPage = page;
  ShowPage(reader, page);
}

void BM_RenderDemoPage(benchmark::State& state, std::int16_t page) {
  Machine machine;
  Reader reader(machine);
  PrepareReader(machine, reader);
  for (auto _ : state) Show(reader, page);
}

void BM_RenderWholeDemoBook(benchmark::State& state) {
  Machine machine;
  Reader reader(machine);
  PrepareReader(machine, reader);
  const auto last = static_cast<std::int16_t>(reader.directory.lastPage);
  for (auto _ : state)
    for (std::int16_t page = -2; page <= last; ++page) Show(reader, page);
  state.counters["pages"] = last + 3;
}
BENCHMARK(BM_RenderWholeDemoBook)->Unit(benchmark::kMillisecond);

// One benchmark per page of the demo book, as many as its directory names.
const bool registered = [] {
  Machine machine;
  Reader reader(machine);
  machine.dos.bookDirectory = LECTOR_DEMO_BOOK;
  reader.state.programDirectory = "C:\\";
  LoadBookDirectory(reader);
  for (int page = -2; page <= reader.directory.lastPage; ++page)
    benchmark::RegisterBenchmark(("BM_RenderDemoPage/" + std::to_string(page)).c_str(),
                                 BM_RenderDemoPage, static_cast<std::int16_t>(page))
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  return true;
}();

}  // namespace
}  // namespace lector
