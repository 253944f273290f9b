// Full-screen drawing on the 640×480 screen: a solid and a patterned Bar and a PutImage, against
// a plain memset of the framebuffer. The Bar benchmarks also report `vsMemset`, their time per
// screen divided by that of a memset timed right after them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "platform/graph/graph.h"

namespace lector::graph {
namespace {

Graph Vga() {
  Graph g;
  int driver = Detect, mode = 0;
  InitGraph(g, driver, mode, "");
  return g;
}

// Seconds per memset of the framebuffer, over as many passes as the benchmark made.
double MemsetSeconds(Graph& g, benchmark::IterationCount passes) {
  const auto start = std::chrono::steady_clock::now();
  for (benchmark::IterationCount i = 0; i < passes; ++i) {
    std::memset(g.pixels.data(), static_cast<int>(i & 15), g.pixels.size());
    benchmark::ClobberMemory();
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / static_cast<double>(passes);
}

void BarBenchmark(benchmark::State& state, int pattern) {
  Graph g = Vga();
  SetFillStyle(g, pattern, 14);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    Bar(g, 0, 0, 639, 479);
    benchmark::ClobberMemory();
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  const double bar = spent.count() / static_cast<double>(state.iterations());
  state.counters["vsMemset"] = bar / MemsetSeconds(g, state.iterations());
}

void BM_BarSolid(benchmark::State& state) {
  BarBenchmark(state, SolidFill);
}
void BM_BarPattern(benchmark::State& state) {
  BarBenchmark(state, CloseDotFill);
}

void BM_PutImage(benchmark::State& state) {
  Graph g = Vga();
  SetFillStyle(g, XHatchFill, 9);
  Bar(g, 0, 0, 639, 479);
  std::vector<std::uint8_t> image(ImageSize(g, 0, 0, 639, 479));
  GetImage(g, 0, 0, 639, 479, image);
  for (auto _ : state) {
    PutImage(g, 0, 0, image, CopyPut);
    benchmark::ClobberMemory();
  }
}

void BM_Memset(benchmark::State& state) {
  Graph g = Vga();
  int c = 0;
  for (auto _ : state) {
    std::memset(g.pixels.data(), ++c & 15, g.pixels.size());
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_BarSolid);
BENCHMARK(BM_BarPattern);
BENCHMARK(BM_PutImage);
BENCHMARK(BM_Memset);

}  // namespace
}  // namespace lector::graph
