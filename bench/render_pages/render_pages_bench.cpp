// Drawing the demo book's pages as the reader shows them, with drawing free of machine time
// (speed max): each page on its own (reported as the median of repetitions), and the whole book
// page after page, from the about page to the last.
#include <benchmark/benchmark.h>

#include <string>

#include "authoring/page_render.h"
#include "shell/reader.h"

namespace lector {
namespace {

RenderRequest DemoPage(std::int16_t page) {
  RenderRequest request;
  request.book = LECTOR_DEMO_BOOK;
  request.page = page;
  return request;
}

void BM_RenderDemoPage(benchmark::State& state, std::int16_t page) {
  Machine machine;
  Reader reader(machine);
  const RenderRequest request = DemoPage(page);
  PrepareReader(machine, reader, request);
  for (auto _ : state) RenderRequestedPage(reader, request);
}

void BM_RenderWholeDemoBook(benchmark::State& state) {
  Machine machine;
  Reader reader(machine);
  PrepareReader(machine, reader, DemoPage(-2));
  const auto last = static_cast<std::int16_t>(reader.directory.lastPage);
  for (auto _ : state)
    for (std::int16_t page = -2; page <= last; ++page) RenderRequestedPage(reader, DemoPage(page));
  state.counters["pages"] = last + 3;
}
BENCHMARK(BM_RenderWholeDemoBook)->Unit(benchmark::kMillisecond);

// One benchmark per page of the demo book, as many as its directory names.
const bool registered = [] {
  Machine machine;
  Reader reader(machine);
  PrepareReader(machine, reader, DemoPage(-2));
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
