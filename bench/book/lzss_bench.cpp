// Decoding a full chapter (34815 bytes) with LzssDecode in memory mode. The input is made by a
// small greedy encoder over chapter-like text (a match of the longest run found among the last
// 4096 bytes, else a literal), so that the decoder does the usual mix of literals and matches.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "book/chapter.h"
#include "book/lzss_decode.h"
#include "shell/reader.h"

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

// Greedy encoding into the decoder's format; the ring positions are the decoder's own.
std::vector<std::uint8_t> Encode(const std::vector<std::uint8_t>& text) {
  constexpr std::size_t kWindow = 4096, kMaxMatch = 18, kStart = 4078;
  std::vector<std::uint8_t> out;
  std::size_t flagAt = 0;
  int item = 8;
  for (std::size_t i = 0; i < text.size();) {
    if (item == 8) {
      flagAt = out.size();
      out.push_back(0);
      item = 0;
    }
    std::size_t best = 0, bestFrom = 0;
    const std::size_t from = i > kWindow - kMaxMatch ? i - (kWindow - kMaxMatch) : 0;
    for (std::size_t j = from; j < i; ++j) {
      std::size_t n = 0;
      while (n < kMaxMatch && i + n < text.size() && text[j + n] == text[i + n]) ++n;
      if (n > best) best = n, bestFrom = j;
    }
    if (best >= 3) {
      const std::size_t pos = (bestFrom + kStart) & (kWindow - 1);
      out.push_back(static_cast<std::uint8_t>(pos & 0xFF));
      out.push_back(static_cast<std::uint8_t>(((pos >> 4) & 0xF0) | (best - 3)));
      i += best;
    } else {
      out[flagAt] = static_cast<std::uint8_t>(out[flagAt] | (1u << item));
      out.push_back(text[i++]);
    }
    ++item;
  }
  out.push_back(0);  // the byte that the end rule never decodes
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
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["compressedBytes"] = static_cast<double>(stream.size());
}
BENCHMARK(BM_LzssDecodeChapter)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace lector
