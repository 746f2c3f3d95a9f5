/*
 * Times edits of the rock, the debris they throw and the building of whole walls, each in a fresh
 * cell. Edits go through one helper that digs a tunnel, saves the chunks at its end and puts them
 * back with the clock paused, so that each pass meets the same rock. Since meshes are made lazily,
 * the edit benchmarks also ask for the meshes nearby, or that work would go uncounted. The debris
 * benchmarks let the cell run for a while before they are timed.
 */
#include <benchmark/benchmark.h>

#include "game/progress/progress.h"
#include "platform/core/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "support/rock_cell.h"

namespace {

constexpr int TunnelCells = 64;

/// Meshes are made when they are next seen. This stands in for the player looking at the chunks around a cell.
void MakeMeshesAround(IVec3 cell, int reach) {
  const VoxelWall& wall = RockCell::North();
  const CellBox cells = wall.Grid().Clipped({cell - reach, cell + reach});
  // Both ends of the box count, so a reach of 0 still gives the one chunk that holds the cell, and
  // a cell near a chunk's edge brings in its neighbour.
  CellBox{cells.min / VoxelWall::ChunkSize, cells.max / VoxelWall::ChunkSize}.ForEach([&](IVec3 chunk) {
    const Node* node = wall.Owner().FindChild(fmt::format("Chunk_{}_{}_{}", chunk.x, chunk.y, chunk.z));
    benchmark::DoNotOptimize(node->Get<MeshRenderer>()->mesh->Data());
  });
}

/// Times `edit` on the end of a ragged tunnel, which is restored in between.
template <class Edit>
void MeasureEdit(benchmark::State& state, Edit edit) {
  RockCell cell;
  VoxelWall& wall = cell.BuildNorth();
  RockCell::DigRaggedTunnel(TunnelCells);
  std::vector<std::pair<IVec3, std::vector<float>>> saved;
  // Two chunks along each axis, eight in all. Only these are put back, so an edit that reaches
  // further needs a larger box here, or its damage would carry over into the next pass.
  CellBox{{14, 0, 3}, {15, 1, 4}}.ForEach(
      [&](IVec3 chunk) { wall.ReadChunk(chunk, saved.emplace_back(chunk, 4096).second); });

  for ([[maybe_unused]] auto iteration : state) {
    // Overwritten in each pass, so the counter reports the last edit and not a sum.
    state.counters["cells"] = edit(wall, RockCell::Ahead + IVec3(0, 0, TunnelCells)).broken;
    state.PauseTiming();
    for (const auto& [chunk, hitPoints] : saved) wall.WriteChunk(chunk, hitPoints, false);
    // Without this the cubes of earlier edits would pile up and weigh on later passes.
    RockCell::Pool().Clear();
    state.ResumeTiming();
  }
}

void ChunkRemesh(benchmark::State& state) {
  RockCell cell;
  VoxelWall& wall = cell.BuildNorth();
  RockCell::DigRaggedTunnel(TunnelCells);
  const IVec3 inside(254, 8, 24);
  for ([[maybe_unused]] auto iteration : state) {
    wall.SetVoxel(inside, VoxelWall::Concrete, 1);
    MakeMeshesAround(inside, 0);
  }
}

void Punch(benchmark::State& state) {
  // Worked out before the timing starts. The edit captures it by reference, so it must outlive the
  // call below.
  const std::vector<IVec2> pattern = Progress::AreaPattern(8);
  MeasureEdit(state, [&](VoxelWall& wall, IVec3 target) {
    const PunchResult result = wall.Punch(target, RockCell::Out, &RockCell::Pool(), {.pattern = pattern});
    MakeMeshesAround(target, 5);
    return result;
  });
}

void Blast(benchmark::State& state) {
  MeasureEdit(state, [](const VoxelWall& wall, IVec3 target) {
    // The wall serves only to turn the cell into a point, as the blast is static and takes a place
    // in the world.
    const PunchResult result = VoxelWall::Blast(wall.VoxelCenter(target), 1.25f, 1000, &RockCell::Pool(), 0.15f);
    MakeMeshesAround(target, 11);
    return result;
  });
}

/// Fills the tunnel with that many cubes, flying every way.
void ThrowCubes(int count) {
  RockCell::Pool().Clear();
  for (int i = 0; i < count; ++i) {
    // Six across, eight high, then 48 to a layer going deeper: cube 100 gets (4, 0, 2) and starts
    // at (0.28, 0.3, 3.9).
    const Vec3 place(IVec3(i % 6, i / 6 % 8, i / 48));
    RockCell::Pool().Spawn(Vec3(-0.4f, 0.3f, 3.5f) + place * Vec3(0.17f, 0.2f, 0.2f), Random::InUnitBall() * 2.f, 1);
  }
}

/// Averages over the second after a throw, in which no cube is allowed to rest.
void DebrisStep(benchmark::State& state) {
  constexpr int StepsPerThrow = 50;
  RockCell cell;
  cell.BuildNorth();
  RockCell::DigRaggedTunnel(TunnelCells);
  DebrisPool::NoRestZones.push_back(RockCell::North().WorldBounds().Grown(9));
  // The pool stocks up on bodies in its first second.
  cell.Run(1.2);
  int steps = 0;
  double bodies = 0;
  for ([[maybe_unused]] auto iteration : state) {
    // Throws on steps 0, 50, 100 and so on, so the first timed step already has cubes in flight.
    if (steps++ % StepsPerThrow == 0) {
      state.PauseTiming();
      ThrowCubes(static_cast<int>(state.range()));
      state.ResumeTiming();
    }
    cell.Step();
    bodies += RockCell::Pool().PhysicsCount();
  }
  state.counters["bodies"] = bodies / steps;
}

void RestingFrame(benchmark::State& state) {
  RockCell cell;
  RockCell::Pool().BeginBulk();
  for (int i = 0; i < state.range(); ++i) {
    // Rows of 50, five high, 250 to a slice. Spaced 0.125 m apart and 0.11 m wide, the cubes never
    // touch.
    const Vec3 place(IVec3(i % 50, i / 50 % 5, i / 250));
    RockCell::Pool().AddRest(Vec3(-3, 0.06f, -3) + place * 0.125f, Quat(), 0.11f, 1 + i % VoxelWall::MaxTier);
  }
  RockCell::Pool().EndBulk();
  cell.Run(1.2);
  for ([[maybe_unused]] auto iteration : state) cell.Step();
}

void RockBuild(benchmark::State& state) {
  constexpr std::array Layers{0, 8, 14, 22, 28, 32, 36, 38, 38};
  RockCell cell;
  for ([[maybe_unused]] auto iteration : state) {
    for (VoxelWall* wall : VoxelWall::All) {
      // The same arguments in each pass, so the same work is timed over and over.
      wall->Generate(Layers, 7);
      wall->BuildMeshes();
    }
    cell.Step();
  }
}

BENCHMARK(ChunkRemesh)->Unit(benchmark::kMillisecond);
BENCHMARK(Punch)->Unit(benchmark::kMillisecond);
BENCHMARK(Blast)->Unit(benchmark::kMillisecond);
BENCHMARK(DebrisStep)->Arg(450)->Arg(1200)->Unit(benchmark::kMillisecond);
BENCHMARK(RestingFrame)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(RockBuild)->Unit(benchmark::kMillisecond);

}  // namespace
