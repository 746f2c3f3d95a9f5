/*
 * Adds the player, the shredder and the automation to the bare world and leaves the player
 * standing at the north wall. The helpers move the player and then step the harness, so a test
 * sees the result at once.
 */
#include "support/player_world.h"

#include "content/scenes/player_setup.h"
#include "game/progress/progress.h"
#include "rock/debris/debris_pool.h"
#include "world/building/treasures.h"
#include "world/dressing/automation.h"

namespace {

Harness::Options OptionsFor(double framesPerSecond, bool touch) {
  Harness::Options options;
  options.framesPerSecond = framesPerSecond;
  options.touch = touch;
  return options;
}

}  // namespace

PlayerWorld::PlayerWorld(double framesPerSecond, bool touch) : BareWorld(OptionsFor(framesPerSecond, touch)) {
  builder->player = AssemblePlayer();
  body = builder->player->Get<PlayerController>();
  AssembleShredder();
  Node::Create("Automation").Add<Automation>();
  builder->BuildBackdrop();
  Progress::Apply();
  StandAt(AtNorthWall);
}

void PlayerWorld::StandAt(Vec3 feet) {
  body->Teleport(feet, 0, 0);
  harness.Step(2);
}

void PlayerWorld::LookAt(Vec3 point) {
  const Vec3 view = Normalized(point - Eye().Position());
  // Yaw 0 faces along z and pitch grows downwards, so the upward angle is added to the current
  // pitch. Dividing by the sensitivity turns degrees into mouse travel.
  const Vec2 turn(std::atan2(view.x, view.z) * RadToDeg - body->Yaw(), std::asin(view.y) * RadToDeg + body->Pitch());
  harness.MoveMouseBy(turn / body->mouseSensitivity);
  harness.Step();
}

int PlayerWorld::CubesLying() const {
  int count = 0;
  DebrisPool::I->ForEachCube([&](auto...) { ++count; });
  return count;
}

Valuable& PlayerWorld::DropTreasure(Vec3 position) const {
  // Relies on the gold bar that BareWorld lists among its treasures.
  return *Treasures::PlaceLoose(*Treasures::I->Find(TreasureTitle::GoldBar), position, Quat());
}
