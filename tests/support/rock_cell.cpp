/*
 * Starts a harness whose only defined scene here is the cell, and gives tests a north wall to fill
 * with rock, dig into and wait on. The registration sets the static VoxelWall::DeferredBuild and
 * the destructor clears it, so the flag does not outlive the fixture. BuildNorth therefore
 * generates the voxels first and then builds the meshes itself.
 */
#include "support/rock_cell.h"

#include "content/scenes/cell.h"
#include "content/startup.h"
#include "platform/core/noise.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"

namespace {

Harness::Options CellOptions() {
  Harness::Options options;
  options.framesPerSecond = 1.0 / Time::PhysicsStep;
  options.startup.firstScene = "Cell";
  options.startup.registration = [] {
    DefineContent();
    DebrisPool::ResetStatics();
    VoxelWall::DeferredBuild = true;
    Scene::Define("Cell", AssembleCell);
  };
  return options;
}

}  // namespace

RockCell::RockCell() : Harness(CellOptions()) {}

RockCell::~RockCell() { VoxelWall::DeferredBuild = false; }

VoxelWall& RockCell::BuildNorth(std::span<const int> layers) {
  North().Generate(layers, 0);
  North().BuildMeshes();
  return North();
}

void RockCell::DigRaggedTunnel(int depthInCells) {
  std::vector<IVec3> dug;
  CellBox{{Ahead.x - 14, 0, 0}, {Ahead.x + 14, 23, depthInCells - 1}}.ForEach([&](IVec3 v) {
    const Vec3 p = Vec3(v) * 0.23f;
    // Perlin changes smoothly with height and depth, so the sides swell and narrow, while
    // Random::Value is drawn anew for each cell and frays the edge.
    const float halfWidth = 5 + 6 * Perlin(p.y, p.z) + Random::Value();
    if (static_cast<float>(std::abs(v.x - Ahead.x)) < halfWidth) dug.push_back(v);
  });
  North().ClearVoxels(dug);
}

bool RockCell::RunUntilAtRest(double seconds) {
  // Queued cubes are not counted until they appear.
  Step(2);
  return RunUntil([] { return Pool().PhysicsCount() == 0; }, seconds);
}
