/*
 * Measures the models and materials of the equipment against the constants and child names that
 * game code relies on. The fixture defines them first, because the tests then load them by path.
 * Positions and rendered bounds settle the geometry, while the studio's camera settles what the
 * player may see.
 */
#include "content/models/equipment.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/materials/tool_materials.h"
#include "platform/scene/resources.h"
#include "player/explosives/dynamite.h"
#include "player/fists/animated_hand.h"
#include "player/vacuum/vacuum_gun.h"
#include "support/studio.h"

namespace {

class Equipment : public Studio {
 protected:
  Equipment() {
    DefineEquipment();
    DefineToolMaterials();
  }

  static Node& Make(const std::string& path) { return Resources::Load<Model>(path)->Instantiate(nullptr); }

  /// Whether the skin around the elbow, where the sleeve ends, is in view.
  bool ElbowShows(Node& arm) const {
    // Skin counts as the elbow's when it lies less than 1 cm along the forearm from the elbow, or
    // anywhere behind it. The test of depth drops points behind the camera, which could otherwise
    // project into the unit square.
    const Vec3 elbow = arm.FindBelow("BoneArm")->Position();
    const Vec3 along = Normalized(arm.FindBelow("BoneHand")->Position() - elbow);
    return std::ranges::any_of(arm.FirstBelow<SkinnedMeshRenderer>()->BakeWorldPositions(), [&](Vec3 point) {
      const Vec3 at = camera.WorldToViewport(point);
      return Dot(point - elbow, along) < 0.01f && at.z > 0 && Rect{{0, 0}, {1, 1}}.Contains(Vec2(at));
    });
  }
};

TEST_F(Equipment, FistsRestLowAndReachTheirTargetsWithoutShowingAnElbow) {
  harness.SetScreen({840, 360});
  harness.Step();
  camera.fieldOfView = 75;
  Node& eye = camera.Owner();
  for (const auto& [path, side] : {std::pair{"Models/ArmRight", 1.0f}, {"Models/ArmLeft", -1.0f}}) {
    AnimatedHand hand(*Resources::Load<Model>(path), nullptr, eye, side);
    // The hand hangs its arm under the eye, so the newest child is the arm of this pass.
    Node& arm = *eye.Children().back();
    const Vec3 rest = camera.WorldToViewport(hand.FistFront());
    // The factor mirrors the left hand: x = 0.4 with side -1 gives 0.1, just as 0.6 does on the
    // right.
    EXPECT_GT((rest.x - 0.5f) * side, 0.05f);
    EXPECT_NEAR(rest.y, 0.3f, 0.1f);
    EXPECT_FALSE(ElbowShows(arm));

    for (const float reach : {0.6f, 1.2f, 2.0f}) {
      const Vec3 target = eye.PointToWorld({0, 0, reach});
      hand.StartPunch(target, nullptr, 0.5f);
      hand.Tick(1, 0, 0);
      EXPECT_LT(Distance(hand.FistFront(), target), 0.05f) << path << " at " << reach;
      EXPECT_FALSE(ElbowShows(arm)) << path << " at " << reach;
      // Lets the punch run out, so that the next reach starts from rest.
      for (int phase = 0; phase < 3; ++phase) hand.Tick(1, 0, 0);
    }
  }
  EXPECT_TRUE(harness.Logged(Log::Level::Error).empty());
}

TEST_F(Equipment, EveryNozzleEndsAtItsTip) {
  for (std::size_t level = 0; level < VacuumGun::LevelTips.size(); ++level) {
    Node* nozzle = Make(fmt::format("Models/Vacuum{}", level)).FindChild("Nozzle");
    ASSERT_TRUE(nozzle);
    const Bounds bounds = RenderedBounds(*nozzle).value();
    EXPECT_LT(Distance({Vec2(bounds.Center()), bounds.max.z}, VacuumGun::LevelTips[level]), 0.005f) << level;
  }
}

TEST_F(Equipment, TheMovingPartsAreWhereTheGameLooksForThem) {
  Node& shredder = Make("Models/Shredder");
  EXPECT_TRUE(shredder.FindChild("Visual"));
  for (int i = 0; i < 4; ++i) {
    Node* roller = shredder.FindChild(fmt::format("Roller{}", i));
    ASSERT_TRUE(roller);
    // Cubes are taken for grinding at this height, so no tooth may reach above it.
    EXPECT_NEAR(RenderedBounds(*roller).value().max.y, 0.58f, 0.005f);
  }

  Node* fuse = Make("Props/Dynamite").FindChild("Fuse");
  ASSERT_TRUE(fuse);
  EXPECT_LT(Distance(RenderedBounds(*fuse).value().max, fuse->PointToWorld(Dynamite::FuseEnd)), 0.008f);
  EXPECT_TRUE(Resources::Load<Material>("Props/C4Label")->GetTexture("_BaseMap"));
}

TEST_F(Equipment, AChargeOnTheAimedRockHidesTheOutlineThatShowsThroughDebris) {
  // The rock's face lies at z = 0 with the outline 1 mm before it. The charge spans z from -0.35
  // to -0.05 and 0.15 to each side, so it covers the first point tested but not the one at 0.4.
  Put(Primitive::Cube, Unlit(Red), {0, 0, 0.5f});
  MaterialPtr outline = Resources::Load<Material>("FX/AimThrough")->Copy();
  outline->Set("_Color", Green);
  Put(Primitive::Quad, outline, {0, 0, -0.001f});
  Put(Primitive::Cube, Resources::Load<Material>("Props/C4"), {0, 0, -0.2f}, Vec3(0.3f));
  EXPECT_FALSE(Shows({0, 0, -0.35f}, Green));
  EXPECT_TRUE(Shows({0.4f, 0.4f, -0.001f}, Red));
}

}  // namespace
