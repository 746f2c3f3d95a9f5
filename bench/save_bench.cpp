#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/save/save_system.h"
#include "game/save/saved_run.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "support/game_harness.h"

namespace {

constexpr int Chunks = 200;
constexpr int Cubes = 20'000;
/// What the largest run that a save may hold leaves: every chunk of the walls changed, and as many cubes as are read.
constexpr int Everything = -1;

void Dig(int chunks) {
  for (VoxelWall* wall : VoxelWall::All) {
    const IVec3 across = (wall->Size() + VoxelWall::ChunkSize - 1) / VoxelWall::ChunkSize;
    for (int i = 0; i < across.x * across.y * across.z && i != chunks; ++i) {
      const IVec3 corner = IVec3(i % across.x, i / across.x % across.y, i / across.x / across.y) * VoxelWall::ChunkSize;
      wall->Carve(corner + 4, glm::min(corner + 11, wall->Size() - 1));
    }
    if (chunks != Everything) return;
  }
}

void Litter(int cubes) {
  DebrisPool::I->BeginBulk();
  for (int i = 0; i < cubes; ++i) {
    const Vec3 position{Random::Range(-3, 3), Random::Range(0, 1), Random::Range(-3, 3)};
    DebrisPool::I->AddRest(position, Euler(Random::InUnitBall() * 180.0f), 0.11f, 1 + i % VoxelWall::CubeKinds);
  }
  DebrisPool::I->EndBulk();
}

/// Side by side in layers over the whole floor of the tunnels, as no run leaves more.
void LayEveryCube() {
  constexpr float Step = DebrisPool::UsualScale;
  constexpr int Across = 520;
  DebrisPool::I->BeginBulk();
  for (int i = 0; i < static_cast<int>(SavedRun::MostCubes); ++i) {
    const Vec3 position = (Vec3(i % Across, i / Across / Across, i / Across % Across) + 0.5f) * Step;
    DebrisPool::I->AddRest(position - Vec3(Across * Step / 2, 0, Across * Step / 2), Quat(), Step,
                           1 + i % VoxelWall::CubeKinds);
  }
  DebrisPool::I->EndBulk();
}

void DigAndLitter(bool largest) {
  Dig(largest ? Everything : Chunks);
  if (largest) {
    LayEveryCube();
  } else {
    Litter(Cubes);
  }
}

/// What the main thread spends on a save that is written in the background.
void SaveSnapshot(benchmark::State& state) {
  GameHarness game;
  game.StartRun();
  DigAndLitter(state.range(0) != 0);
  for (auto _ : state) {
    const double began = Time::Real();
    SaveSystem::Save(0, false);
    state.SetIterationTime(Time::Real() - began);
    game.FinishWrites();
  }
  state.counters["bodyBytes"] = SaveSystem::LastBodyBytes();
  std::size_t changed = 0;
  for (const VoxelWall* wall : VoxelWall::All) changed += wall->ModifiedChunks().size();
  state.counters["chunks"] = static_cast<double>(changed);
  state.counters["cubes"] = static_cast<double>(DebrisPool::I->PhysicsCount() + DebrisPool::I->RestCount());
}

/// A continue of the save above, from the title: reading, checking and applying it, and building the world.
void SaveContinue(benchmark::State& state) {
  GameHarness game;
  game.StartRun();
  DigAndLitter(state.range(0) != 0);
  if (!SaveSystem::Save(0, true)) state.SkipWithError("the save could not be written");
  for (auto _ : state) {
    const double began = Time::Real();
    if (!game.ContinueRun(0)) state.SkipWithError("the save did not continue");
    state.SetIterationTime(Time::Real() - began);
  }
  state.counters["cubes"] = static_cast<double>(DebrisPool::I->PhysicsCount() + DebrisPool::I->RestCount());
}

/// Listing a slot whose file is 250 MB: a sound save with the rest of its bytes zeros.
void SlotListing(benchmark::State& state) {
  GameHarness game;
  game.StartRun();
  if (!SaveSystem::Save(0, true)) state.SkipWithError("the save could not be written");
  std::filesystem::resize_file(SaveSystem::FileOf(0), 250'000'000);
  for (auto _ : state) {
    if (!SaveSystem::Peek(0)) state.SkipWithError("the slot did not list");
  }
}

// The second of each is the largest run that a save may hold. A family has one count of iterations for all its runs.
BENCHMARK(SaveSnapshot)->Arg(0)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveSnapshot)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveContinue)->Arg(0)->Arg(1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(SlotListing)->Unit(benchmark::kMillisecond);

}  // namespace
