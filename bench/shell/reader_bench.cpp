// What the reader's user waits for: the start-up to the first page on the demo book, and a page
// turn, with drawing free as under --speed max.
#include <benchmark/benchmark.h>

#include <functional>

#include "platform/machine.h"
#include "shell/start_up.h"

namespace lector {
namespace {

struct StopRun {};

// Types a key whenever the reader waits for input; `next` says which, or stops the run. The
// title screen waits in pauses, polling the keyboard between its animation steps: after the first
// answer the host types Enter there once, so that the run goes on to the pages.
class BenchHost : public HostPort {
 public:
  std::function<bool(Machine&)> next;
  void Idle(Machine& m, IdleKind kind) override {
    if (console::KeyPressed(m)) return;
    if (kind == IdleKind::pause) {
      if (answered_ && !titleLeft_)
        titleLeft_ = console::PushKey(m.console, *console::KeyByName("Enter"));
      return;
    }
    answered_ = true;
    if (!next(m)) throw StopRun{};
  }
  HostTime Clock(const Machine& m) const override { return {1996, 1, 1, m.timing.now}; }

 private:
  bool answered_ = false;
  bool titleLeft_ = false;
};

void RunDemo(const std::function<bool(Machine&)>& next) {
  Machine m;
  BenchHost host;
  host.next = next;
  m.host = &host;
  m.timing.speed = Speed::max;
  m.dos.bookDirectory = LECTOR_DEMO_BOOK;
  m.dos.parameters = {"/NOTAS=C:\\TMP"};  // no such folder: the notes index is not kept
  try {
    RunReader(m);
  } catch (const StopRun&) {
  }
}

void BM_StartUpToTheFirstPage(benchmark::State& state) {
  for (auto _ : state) {
    bool titleAnswered = false;
    RunDemo([&titleAnswered](Machine& m) {
      if (titleAnswered) return false;
      titleAnswered = console::PushKey(m.console, *console::KeyByName("Enter"));
      return true;
    });
  }
}
BENCHMARK(BM_StartUpToTheFirstPage)->Unit(benchmark::kMillisecond);

void BM_PageTurn(benchmark::State& state) {
  int turns = 0;
  RunDemo([&state, &turns](Machine& m) {
    if (turns == 0) {
      ++turns;
      return console::PushKey(m.console, *console::KeyByName("Enter"));
    }
    if (!state.KeepRunning()) return false;
    // Up and down between pages 1 and 10 of the book.
    const char* key = (turns++ / 10) % 2 == 0 ? "PgDn" : "PgUp";
    return console::PushKey(m.console, *console::KeyByName(key));
  });
}
BENCHMARK(BM_PageTurn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lector
