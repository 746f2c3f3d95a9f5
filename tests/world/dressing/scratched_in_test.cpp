/*
 * Cuts a scratched picture into the backdrop's north wall and checks how its pieces follow the
 * rock. Each test keeps a Ref to the node, which turns false once the node is gone, and breaks
 * voxels behind the picture. The harness must run before the pieces react.
 */
#include "world/dressing/scratched_in.h"

#include <gtest/gtest.h>

#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "support/bare_world.h"

namespace {

class Tally : public testing::Test, public BareWorld {
 protected:
  Tally() { builder->BuildBackdrop(); }

  static Ref<Node> Scratch(Vec3 at, Quat facing = Euler(0, 180, 0)) {
    Node& room = Node::Create("Room");
    ScratchedIn::Cut(nullptr, at, facing, {0.6f, 0.4f}, &room, "Tally");
    return room.FindChild("Tally");
  }

  // Passing the same voxel as both ends carves out just that one.
  static void Break(Vec3 point) {
    const auto [wall, voxel] = VoxelWall::At(point);
    wall->Carve(voxel, voxel);
  }

  const Vec3 onNorthWall{0, 1, 3};
};

TEST_F(Tally, IsCutAlongTheCellsWithOnePictureAcrossThem) {
  const Ref<Node> tally = Scratch(onNorthWall);
  ASSERT_EQ(tally->Children().size(), 6u * 4);
  for (const Node* piece : tally->Children()) {
    const MeshData& quad = piece->Get<MeshRenderer>()->mesh->Data();
    for (std::size_t i = 0; i < 4; ++i) {
      const Vec3 corner = piece->PointToWorld(quad.positions[i]) - onNorthWall;
      // One picture spans all the pieces: a corner 0.3 left of the centre gets u = -0.3 / 0.6 +
      // 0.5 = 0, and one 0.3 to the right gets 1.
      EXPECT_LT(Distance(quad.uv0[i], Vec2(corner.x / 0.6f, corner.y / 0.4f) + 0.5f), 1e-4f);
    }
  }
}

TEST_F(Tally, CuttingEndsAtAnyRotation) {
  for (int turn = 0; turn < 360; turn += 15) {
    const auto angle = static_cast<float>(turn);
    for (const Quat& facing : {Euler(0, angle, 0), Euler(0, 180, angle), Euler(angle, 40, 25)}) {
      // The upper limit catches cutting that runs away at odd angles; the lower one catches lost
      // pieces.
      const std::size_t pieces = Scratch(onNorthWall + Axis::Forward, facing)->Children().size();
      EXPECT_GE(pieces, 12u);
      EXPECT_LT(pieces, 200u);
    }
  }
}

TEST_F(Tally, WhatHasNoRockUnderItGoesQuietly) {
  const Ref<Node> inMidAir = Scratch(Axis::Up);
  const Ref<Node> tally = Scratch(onNorthWall);
  Break(onNorthWall + 0.06f);
  harness.Step();
  EXPECT_FALSE(inMidAir);
  EXPECT_EQ(tally->Children().size(), 23u);
}

TEST_F(Tally, OnePieceRidesTheCubeAndTheOtherFalls) {
  const Ref<Node> tally = Scratch(onNorthWall);
  harness.Step();
  RigidBody& cube = DebrisPool::I->Spawn(onNorthWall - Axis::Forward * 0.3f, Vec3(0), 1);
  // Kinematic, so the cube stays in front of the wall instead of falling away before the rock
  // breaks.
  cube.SetKinematic(true);
  Break(onNorthWall + Vec3(0.06f, 0.06f, 0.06f));
  Break(onNorthWall + Vec3(-0.06f, 0.06f, 0.06f));

  harness.Run(0.3);
  ASSERT_EQ(cube.Owner().Children().size(), 1u);
  const Ref<Node> rider = cube.Owner().Children()[0];
  // Of 24 pieces one has moved to the cube; the second is still under the tally and leaves it
  // within the next half second.
  EXPECT_EQ(tally->Children().size(), 23u);
  harness.Run(0.5);
  EXPECT_EQ(tally->Children().size(), 22u);

  // Taken before the despawn, since the rider must outlive its cube and stay where it was, then
  // vanish between 11.9 and 12.1 seconds later.
  const Vec3 lastSeen = rider->Position();
  DebrisPool::I->Despawn(cube, false);
  harness.Run(11.9);
  ASSERT_TRUE(rider);
  EXPECT_TRUE(rider->ActiveInScene());
  EXPECT_LT(Distance(rider->Position(), lastSeen), 1e-3f);
  harness.Run(0.2);
  EXPECT_FALSE(rider);
}

}  // namespace
