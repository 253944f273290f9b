// Encoding with the tools' LZSS encoder and expanding with the reader's decoder, on 33 KiB of
// chapter text and on 1 MiB of the demo book's text and pictures (see lzss_inputs.h).
#include <benchmark/benchmark.h>

#include "authoring/lzss_encode.h"
#include "book/lzss.h"
#include "lzss_inputs.h"

namespace lector::bench {
namespace {

void BM_LzssEncode(benchmark::State& state, const LzssInput& (*which)()) {
  const LzssInput& input = which();
  for (auto _ : state) {
    const std::vector<std::uint8_t> stream = LzssEncode(input.bytes);
    benchmark::DoNotOptimize(stream.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.bytes.size()));
  state.counters["compressedBytes"] = static_cast<double>(input.stream.size());
}
BENCHMARK_CAPTURE(BM_LzssEncode, text, &TextInput)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_LzssEncode, book, &BookInput)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_LzssDecode(benchmark::State& state, const LzssInput& (*which)()) {
  const LzssInput& input = which();
  std::vector<std::uint8_t> out(input.bytes.size());
  for (auto _ : state) {
    const LzssResult r = LzssExpand(input.stream, input.stream.size() + 1, out);
    benchmark::DoNotOptimize(out.data());
    if (r.produced != input.bytes.size()) state.SkipWithError("decoded length differs");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.bytes.size()));
  state.counters["compressedBytes"] = static_cast<double>(input.stream.size());
}
BENCHMARK_CAPTURE(BM_LzssDecode, text, &TextInput)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_LzssDecode, book, &BookInput)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace lector::bench
