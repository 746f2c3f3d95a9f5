/*
 * Builds one rich run that the save tests share, with upgrades, broken rock, flying and stored
 * cubes, treasures in several states, rooms, notes and the player's pose. The vacuum is filled
 * after its capacity is upgraded, so the tank is full at its new size. Tests compare exact values
 * set here, such as Power at level 2 and the pose at the end, so a changed number has to be
 * changed there too.
 */
#pragma once

#include "game/progress/achievements.h"
#include "game/progress/progress.h"
#include "game/progress/tutorial.h"
#include "game/progress/wallet.h"
#include "game/run/discovery.h"
#include "game/run/game_session.h"
#include "game/run/stats.h"
#include "platform/scene/scene.h"
#include "player/fists/punch_rig.h"
#include "player/player_controller.h"
#include "player/treasure/valuable.h"
#include "player/vacuum/vacuum.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "support/game_harness.h"
#include "world/building/rooms.h"
#include "world/building/treasures.h"
#include "world/building/world_builder.h"

/// Starts a run on a generated world, and leaves something for every section of a save to hold.
inline void PlayBusyRun(GameHarness& game) {
  game.StartRun(0, GameSession::GeneratedWorld);
  Wallet::Add(20'000);
  for (const UpgradeId id : {UpgradeId::Power, UpgradeId::Power, UpgradeId::VacuumCapacity}) Progress::TryUpgrade(id);
  Progress::TryBuy(ShopItemId::Dynamite);

  Stats::CubesBroken += VoxelWall::Blast({2, 1, 3}, 0.7f, 6, DebrisPool::I.Get(), 0).broken;
  game.Run(5);
  DebrisPool::I->AddMoving({-2, 2, 2}, Euler(10, 20, 30), 0.1f, VoxelWall::Granite);
  for (int i = 0; !Vacuum::I->Full(); ++i) Vacuum::I->StoredTiers().push_back(1 + i % VoxelWall::CubeKinds);

  // A copy, so that the indices below keep their meaning while treasures are destroyed and added.
  const std::vector<Valuable*> treasures = Valuable::All;
  treasures.at(0)->RestoreCarried();
  treasures.at(1)->RestoreLoose({-2, 0.1f, -2}, Euler(0, 40, 0));
  // The title is read before the treasure's node is destroyed.
  Achievements::OnTreasureShredded(treasures.at(2)->title);
  treasures.at(2)->Owner().Destroy();
  Treasures::PlaceLoose(Treasures::I->kinds.back(), {2, 0.1f, -2}, Quat());

  Rooms::Open(0);
  Rooms::Tick(Rooms::All()[1].interior.Center());
  for (const int note : {2, 1}) Discovery::MarkRead(&WorldBuilder::I->Current()->notes.at(note));
  Discovery::Set("ring:n1:0");
  Tutorial::Restore(2);
  Scene::Find<PlayerController>()->Teleport({1, 0.25f, -1}, 135, -20);
  PunchRig::I->Equip(PunchRig::Tool::Treasure);
}
