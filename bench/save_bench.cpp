#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/save/save_system.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "support/game_harness.h"

namespace {

constexpr int Chunks = 200;
constexpr int Cubes = 20'000;

void DigAndLitter() {
  VoxelWall& wall = *VoxelWall::All.front();
  const int chunksAcross = wall.Size().x / VoxelWall::ChunkSize;
  for (int i = 0; i < Chunks; ++i) {
    const IVec3 corner = IVec3(i % chunksAcross, 0, i / chunksAcross) * VoxelWall::ChunkSize;
    wall.Carve(corner + 4, corner + 11);
  }
  DebrisPool::I->BeginBulk();
  for (int i = 0; i < Cubes; ++i) {
    const Vec3 position{Random::Range(-3, 3), Random::Range(0, 1), Random::Range(-3, 3)};
    DebrisPool::I->AddRest(position, Euler(Random::InUnitBall() * 180.0f), 0.11f, 1 + i % VoxelWall::CubeKinds);
  }
  DebrisPool::I->EndBulk();
}

/// What the main thread spends on a save that is written in the background.
void SaveSnapshot(benchmark::State& state) {
  GameHarness game;
  game.StartRun();
  DigAndLitter();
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
  DigAndLitter();
  if (!SaveSystem::Save(0, true)) state.SkipWithError("the save could not be written");
  for (auto _ : state) {
    const double began = Time::Real();
    if (!game.ContinueRun(0)) state.SkipWithError("the save did not continue");
    state.SetIterationTime(Time::Real() - began);
  }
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

BENCHMARK(SaveSnapshot)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveContinue)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(SlotListing)->Unit(benchmark::kMillisecond);

}  // namespace
