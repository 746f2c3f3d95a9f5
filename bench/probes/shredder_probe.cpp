// Blows a full tank of concrete at the shredder from each side and distance, and prints how much of it was paid for.
// usage: tarnholt_shredder_probe [TANK_LEVEL [SIDE]]    SIDE: south, north, west or east; all four when left out
//        tarnholt_shredder_probe look FOLDER           pictures of the machine in a run: near, from 3 m, with rubble

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "game/progress/progress.h"
#include "game/progress/wallet.h"
#include "game/run/game_session.h"
#include "platform/scene/scene.h"
#include "player/vacuum/vacuum.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "support/game_harness.h"
#include "support/player_world.h"

namespace {

const Vec3 Machine{0, 0, 0.4f};
/// Its half width and half depth outside.
const Vec3 Outside{0.43f, 0, 0.46f};

struct Approach {
  const char* name;
  /// From the machine towards the player.
  Vec3 toward;
};
constexpr std::array<Approach, 4> Approaches{
    {{"south", {0, 0, -1}}, {"north", {0, 0, 1}}, {"west", {-1, 0, 0}}, {"east", {1, 0, 0}}}};

constexpr std::array Distances{0.8f, 1.2f, 1.6f, 2.0f, 2.5f, 3.0f};

struct Target {
  const char* name;
  float height;
};
/// The mouth as the hopper stood at first, its rim 0.75 m up: at it, 0.25 m below it and 0.3 m above it.
constexpr std::array Targets{Target{"mouth", 0.75f}, Target{"into", 0.5f}, Target{"above", 1.05f}};

struct Outcome {
  int paid = 0;
  /// Lying beyond the machine's far side, and lying on it or in it unpaid.
  int beyond = 0;
  int onMachine = 0;
};

/// Room to stand where the cell is too small: the rock from the player's feet outwards.
void MakeRoom(Vec3 feet, Vec3 toward) {
  const Vec3 side = Cross(Axis::Up, toward);
  for (float out = -0.4f; out <= 1.2f; out += VoxelWall::VoxelSize) {
    for (float along = -0.8f; along <= 0.8f; along += VoxelWall::VoxelSize) {
      const Vec3 foot = feet + toward * out + side * along;
      const WallCell low = VoxelWall::At(foot);
      const WallCell high = VoxelWall::At(foot + Axis::Up * 2.4f);
      if (low && high && low.wall == high.wall) low.wall->Carve(low.voxel, high.voxel);
    }
  }
}

Outcome Blow(int level, const Approach& side, float distance, const Target& target) {
  PlayerWorld game;
  Progress::SetLevel(UpgradeId::VacuumCapacity, level);
  Progress::Apply();
  const int cubes = Progress::VacuumCapacity(level);
  Vacuum::I->StoredTiers().assign(cubes, VoxelWall::Concrete);
  game.harness.Tap(Key::Digit2);

  const Vec3 feet = Machine + side.toward * distance + Vec3(0, 0.02f, 0);
  MakeRoom(feet, side.toward);
  game.StandAt(feet);
  game.LookAt(Machine + Axis::Up * target.height);
  game.harness.Press(MouseButton::Right);
  (void)game.harness.RunUntil([] { return Vacuum::I->Stored() == 0; }, 300);
  game.harness.Run(0.5);
  game.harness.Release(MouseButton::Right);
  game.harness.Run(4);

  Outcome outcome{.paid = cubes - game.CubesLying() - Vacuum::I->Stored()};
  if (Wallet::Money() != outcome.paid * 65 / 100) {
    std::fprintf(stderr, "paid %d for %d cubes\n", static_cast<int>(Wallet::Money()), outcome.paid);
  }
  DebrisPool::I->ForEachCube([&](Vec3 position, auto...) {
    const Vec3 off = position - Machine;
    const float across = std::abs(Dot(off, Cross(Axis::Up, side.toward)));
    const float along = -Dot(off, side.toward);
    const float far = std::abs(side.toward.z) > 0 ? Outside.z : Outside.x;
    const float wide = std::abs(side.toward.z) > 0 ? Outside.x : Outside.z;
    if (along > far && across < wide + 0.3f) ++outcome.beyond;
    if (std::abs(off.x) < Outside.x && std::abs(off.z) < Outside.z && off.y > 0.3f) ++outcome.onMachine;
  });
  return outcome;
}

void Look(Harness& game, PlayerController& body, Vec3 feet, Vec3 at) {
  body.Teleport(feet, 0, 0);
  game.Step(2);
  const Vec3 view = Normalized(at - PunchRig::I->Owner().Position());
  body.SetLook(std::atan2(view.x, view.z) * RadToDeg, -std::asin(view.y) * RadToDeg);
  game.Step(2);
}

int TakePictures(const std::filesystem::path& folder) {
  GameHarness game;
  game.StartRun(0, GameSession::GeneratedWorld);
  game.Run(1);
  auto& body = *Scene::Find<PlayerController>();
  const Vec3 mouth = Machine + Axis::Up * 0.5f;
  Look(game, body, Machine + Vec3(0.5f, 0.02f, -0.75f), mouth);
  game.SaveFrame(folder / "near.png");
  Look(game, body, Machine + Vec3(-0.9f, 0.02f, 0.5f), mouth);
  game.SaveFrame(folder / "near_west.png");
  Look(game, body, Machine + Vec3(1.3f, 0.02f, 0.3f), Machine + Axis::Up * 0.25f);
  game.SaveFrame(folder / "east_side.png");
  Look(game, body, Machine + Vec3(0, 0.02f, -3), mouth);
  game.SaveFrame(folder / "from_3m.png");

  Vacuum::I->StoredTiers().assign(Progress::VacuumCapacity(0), VoxelWall::Clay);
  game.Tap(Key::Digit2);
  Look(game, body, Machine + Vec3(0.4f, 0.02f, -1.6f), Machine + Axis::Up * 0.75f);
  game.Press(MouseButton::Right);
  game.Run(1.2);
  game.SaveFrame(folder / "stream.png");
  game.Release(MouseButton::Right);
  game.Run(0.3);
  Look(game, body, Machine + Vec3(0.3f, 0.02f, -0.8f), mouth);
  game.SaveFrame(folder / "rubble.png");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "look") return TakePictures(std::filesystem::absolute(argv[2]));
  const int level = argc > 1 ? std::atoi(argv[1]) : 0;
  const std::string_view only = argc > 2 ? argv[2] : "";
  std::printf("level,side,distance,target,cubes,paid,percent,beyond,on_machine\n");
  for (const Approach& side : Approaches) {
    if (!only.empty() && only != side.name) continue;
    for (const float distance : Distances) {
      for (const Target& target : Targets) {
        const Outcome outcome = Blow(level, side, distance, target);
        const int cubes = Progress::VacuumCapacity(level);
        std::printf("%d,%s,%.1f,%s,%d,%d,%.0f,%d,%d\n", level, side.name, distance, target.name, cubes, outcome.paid,
                    100.0 * outcome.paid / cubes, outcome.beyond, outcome.onMachine);
        std::fflush(stdout);
      }
    }
  }
}
