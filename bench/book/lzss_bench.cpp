// Decoding a full chapter (34815 bytes) with LzssDecode in memory mode. The input is chapter-like
// text compressed by the tools' encoder, so that the decoder does the usual mix of literals and
// matches.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "authoring/lzss_encode.h"
#include "book/chapter.h"
#include "book/lzss_decode.h"
#include "reader/reader.h"

namespace lector {
namespace {

std::vector<std::uint8_t> ChapterText() {
  const std::string words[] = {"el ",    "lector ", "muestra ", "cada ",  "p\xA0gina ",  "del ",
                               "libro ", "con ",    "su ",      "texto ", "justificado", ".\r\n"};
  std::vector<std::uint8_t> text;
  for (unsigned i = 0; text.size() < kChapterBufferSize; i = i * 7 + 3) {
    for (char c : words[i % 12]) text.push_back(static_cast<std::uint8_t>(c));
  }
  text.resize(kChapterBufferSize);
  return text;
}

// The chapter compressed by the tools' encoder, with the pad byte that the end rule never
// decodes.
std::vector<std::uint8_t> Encode(const std::vector<std::uint8_t>& text) {
  std::vector<std::uint8_t> out = LzssEncode(text);
  out.push_back(0);
  return out;
}

void BM_LzssDecodeChapter(benchmark::State& state) {
  Machine m;
  Reader reader(m);
  const auto text = ChapterText();
  const auto stream = Encode(text);
  for (auto _ : state) {
    const LzssResult r = LzssDecode(reader, stream, stream.size());
    benchmark::DoNotOptimize(r.produced);
    if (r.produced != text.size()) state.SkipWithError("decoded length differs");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.counters["compressedBytes"] = static_cast<double>(stream.size());
}
BENCHMARK(BM_LzssDecodeChapter)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace lector
