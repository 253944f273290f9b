// A search that finds nothing, as F2 does on a book of about 1.6 MB of text: each demo chapter
// loaded from the book file in turn and scanned to its end, round after round until that much
// text has been read (the chapters follow each other, so every turn loads one).
#include <benchmark/benchmark.h>

#include "book/book_directory.h"
#include "book/chapter.h"
#include "book/messages.h"
#include "reader/reader.h"
#include "tools/find_text.h"

namespace lector {
namespace {

constexpr std::size_t kBookBytes = 1'600'000;

void BM_SearchBookOfOnePointSixMegabytes(benchmark::State& state) {
  Machine m;
  m.dos.bookDirectory = LECTOR_DEMO_BOOK;
  Reader reader(m);
  reader.state.programDirectory = "C:\\";
  LoadBookDirectory(reader);
  LoadMessageArea(reader);
  std::size_t scanned = 0;
  for (auto _ : state) {
    scanned = 0;
    while (scanned < kBookBytes) {
      for (std::size_t c = 1; c <= reader.directory.chapterCount && scanned < kBookBytes; ++c) {
        GoToPage(reader, reader.directory.chapterFirstPage[c]);
        benchmark::DoNotOptimize(
            FindInChapter(reader.chapter, reader.directory.chapterKeyTable[c], 0, "zzzyxw"));
        scanned += reader.chapter.size;
      }
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(scanned));
}
BENCHMARK(BM_SearchBookOfOnePointSixMegabytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lector
