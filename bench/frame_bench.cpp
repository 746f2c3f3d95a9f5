#include <benchmark/benchmark.h>

#include <ctime>

#include "platform/core/random.h"
#include "rock/debris/debris_pool.h"
#include "support/game_harness.h"

namespace {

constexpr int Cubes = 5000;
constexpr float CubeSize = 0.1125f;
/// Until every shader is compiled and every shadow cached.
constexpr int WarmUpFrames = 60;

/// A bank of concrete and brick along the far wall, all of it in view from where a run begins.
void HeapRubble() {
  for (int i = 0; i < Cubes; ++i) {
    const float fromWall = 2 * (1 - std::sqrt(Random::Value()));
    const float height = Random::Value() * 1.6f * (1 - fromWall / 2);
    const Vec3 position{Random::Range(-2.9f, 2.9f), CubeSize / 2 + height, 2.9f - fromWall};
    DebrisPool::I->AddRest(position, Euler(Random::InUnitBall() * 180.0f), CubeSize, 1 + Random::Index(2));
  }
}

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// The cell with its rubble, the shredder, the fists and the HUD at 1280 by 720, read back in place of being shown.
///
/// A software renderer shades the vertices and sets up the triangles on the calling thread before its other threads
/// fill in the pixels. "MainThreadMs", that thread's processor time in a frame, is the part that more cores cannot cut.
void FrameDrawn(benchmark::State& state) {
  GameHarness game;
  game.StartRun();
  HeapRubble();
  for (int i = 0; i < WarmUpFrames; ++i) game.Draw();
  const double start = ThreadMilliseconds();
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(game.Draw());
  state.counters["MainThreadMs"] = (ThreadMilliseconds() - start) / static_cast<double>(state.iterations());
}
BENCHMARK(FrameDrawn)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(100);

}  // namespace
