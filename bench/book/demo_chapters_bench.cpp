// Loading every chapter of the demo book once, as paging through the whole book does: the
// directory and the message area at start, then each chapter from the book file, expanded and
// indexed.
#include <benchmark/benchmark.h>

#include "book/book_directory.h"
#include "book/chapter.h"
#include "book/messages.h"
#include "reader/reader.h"

namespace lector {
namespace {

void BM_LoadEveryDemoChapter(benchmark::State& state) {
  Machine m;
  m.dos.bookDirectory = LECTOR_DEMO_BOOK;
  for (auto _ : state) {
    Reader reader(m);
    reader.state.programDirectory = "C:\\";
    LoadBookDirectory(reader);
    LoadMessageArea(reader);
    for (std::size_t c = 1; c <= reader.directory.chapterCount; ++c)
      benchmark::DoNotOptimize(GoToPage(reader, reader.directory.chapterFirstPage[c]));
  }
}
BENCHMARK(BM_LoadEveryDemoChapter)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lector
