// Mixing a real module: one minute of output samples at 45000 Hz through the mono mixer with its
// music ticks, as the sample handler runs them; reported in samples per second of host time.
#include <benchmark/benchmark.h>

#include "music/mixer.h"
#include "music/module_load.h"
#include "music/music_tick.h"
#include "platform/machine.h"

namespace {

using namespace lector;

void BM_MixOneMinute(benchmark::State& state) {
  Machine m;
  music::ModulePlayer p;
  m.dos.hostPaths = true;  // the module is named by its host path
  if (music::LoadModule(m, p, "/usr/share/games/madbomber/music/astraltr.mod") != music::kPlaying) {
    state.SkipWithError("the game-data module is missing (scripts/setup installs it)");
    return;
  }
  constexpr std::uint16_t kRate = 45000;
  constexpr std::int64_t kSamples = 60LL * kRate;
  p.song.endMode = music::kEndRepeat;
  for (auto _ : state) {
    music::StartSong(p, kRate);
    int out = 0;
    std::uint16_t countdown = p.song.samplesPerMusicTick;
    for (std::int64_t i = 0; i < kSamples; ++i) {
      out += music::MixMono<false>(p);
      if (--countdown == 0) {
        countdown = p.song.samplesPerMusicTick;
        music::MusicTick(p);
      }
    }
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations() * kSamples);
}
BENCHMARK(BM_MixOneMinute)->Unit(benchmark::kMillisecond);

}  // namespace
