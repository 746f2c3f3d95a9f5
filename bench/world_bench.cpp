#include <benchmark/benchmark.h>

#include "support/bare_world.h"
#include "world/definition/world_gen.h"

namespace {

/// Rock, rooms, finds and colliders for a generated world, each time in a new scene.
void WorldBuild(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    {
      const BareWorld scene;
      const WorldDefPtr world = WorldGen::Make(42);
      state.ResumeTiming();
      scene.builder->Build(world);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(WorldBuild)->Unit(benchmark::kMillisecond);

void WorldGenerate(benchmark::State& state) {
  const Harness harness;
  int seed = 0;
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(WorldGen::Make(++seed));
}
BENCHMARK(WorldGenerate)->Unit(benchmark::kMillisecond);

}  // namespace
