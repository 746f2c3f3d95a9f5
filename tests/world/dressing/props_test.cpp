/*
 * Spawns props, notes, lights and rubble into a bare world and checks where they end up and how
 * they behave over simulated time. Most tests fill the catalogue with plain box models and then
 * spawn through RoomProps or the catalogue itself, so an entry has to be in place before the spawn
 * that should use it. Others build a small world and look at its first room or its debris. The
 * camera node stands in for the player's eye, and effects that depend on it need the harness to
 * run after it moves.
 */
#include <gmock/gmock.h>

#include "game/run/discovery.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "support/bare_world.h"
#include "world/definition/worlds.h"
#include "world/dressing/ceiling_fixture.h"
#include "world/dressing/decor.h"
#include "world/dressing/depth_gloom.h"
#include "world/dressing/note_beacon.h"
#include "world/dressing/note_item.h"
#include "world/dressing/prop_library.h"
#include "world/dressing/room_props.h"

namespace {

class Props : public testing::Test, public BareWorld {
 protected:
  /// Under a node of its own.
  static Node& Spawn(std::string_view kind, Vec3 at = Vec3(0)) {
    Node& parent = Node::Create("Props");
    RoomProps::Spawn(kind, at, Quat(), &parent, nullptr, {}, nullptr);
    return parent;
  }

  PropLibrary& catalogue = Node::Create("Catalogue").Add<PropLibrary>();
  Node& eye = Node::Create("Eye").Add<Camera>().Owner();
};

// Adds the distances between both pairs of corners, so the two errors share one tolerance.
void ExpectNear(const Bounds& box, const Bounds& expected) {
  EXPECT_LT(Distance(box.min, expected.min) + Distance(box.max, expected.max), 1e-4f);
}

// The yaw turns 1x2x4 into 4x2x1, and fitting axis 0 to size 1 gives 1x0.5x0.25. The scale of 2
// makes that 2x1x0.5, which is the size returned, before any tilt. The tilt then swaps y and z,
// and the spawn rotation swaps x and z, leaving 1x0.5x2, centred on x 1 and z -1 with its base at
// y 0.5.
TEST_F(Props, AModelIsTurnedSizedTiltedAndStoodOnItsPlace) {
  catalogue.props = {
      {.id = "bench", .model = BoxModel("Plank", {1, 2, 4}), .size = 1, .axis = 0, .yaw = 90, .tilt = {90, 0, 0}}};
  const auto [root, size] = catalogue.Spawn("bench", {1, 0.5f, -1}, Euler(0, 90, 0), nullptr, 2);
  EXPECT_LT(Distance(size, Vec3(2, 1, 0.5f)), 1e-5f);
  const Bounds expected{{0.5f, 0.5f, -2}, {1.5f, 1, 0}};
  ExpectNear(RenderedBounds(*root).value(), expected);
  ExpectNear(root->Get<Collider>()->WorldBounds(), expected);
}

TEST_F(Props, AnEntryThatCannotBeFittedCountsAsAbsent) {
  const ModelPtr box = BoxModel("Box", Vec3(1));
  catalogue.props = {{.id = "crate", .model = nullptr},
                     {.id = "crate", .model = std::make_shared<Model>()},
                     {.id = "crate", .model = box, .axis = 3},
                     {.id = "crate", .model = box, .axis = -1}};
  // A null model, an empty model and an axis outside 0 to 2 each rule an entry out, yet the spawn
  // still yields a crate.
  EXPECT_EQ(catalogue.Get("crate"), nullptr);
  EXPECT_NE(Spawn("crate").FindChild("Crate"), nullptr);

  // The usable entry comes last, so the lookup has to pass over the four bad ones with the same
  // id.
  catalogue.props.push_back({.id = "crate", .model = box, .size = 1});
  EXPECT_NEAR(RenderedBounds(Spawn("crate_small")).value().Size().y, 0.62f, 1e-5f);
}

TEST_F(Props, AMissingPoseSitsInsteadAndLetsDebrisThrough) {
  catalogue.props = {{.id = "skeleton", .model = BoxModel("Bones", Vec3(1))}};
  // The catalogue has no "skeleton_lie", so the child found carries the id of the entry used in
  // its place.
  EXPECT_EQ(Spawn("skeleton_lie").FindChild("skeleton")->Layer(), GameLayer::Skeleton);
}

// Both cubes start at 1.2 above a crate whose top is at 1. The held one must sink below 0.8, while
// the other, switched on and off again, must come to rest on top.
TEST_F(Props, OnlyAHeldCubeFallsThroughACrate) {
  catalogue.props = {{.id = "crate", .model = BoxModel("Box", Vec3(1)), .size = 1}};
  Spawn("crate");
  RigidBody& held = DebrisPool::I->Spawn({-0.2f, 1.2f, 0}, Vec3(0), 1);
  RigidBody& released = DebrisPool::I->Spawn({0.2f, 1.2f, 0}, Vec3(0), 1);
  Decor::PassThrough(held, true);
  Decor::PassThrough(released, true);
  Decor::PassThrough(released, false);
  harness.Run(0.4);
  EXPECT_LT(held.Position().y, 0.8f);
  EXPECT_GT(released.Position().y, 1);
}

TEST_F(Props, LanternsWaverWithOrWithoutAModel) {
  // Spawned while the catalogue has no lantern; filling it first would give both lamps a model.
  const Light& bare = *Spawn("lantern").FirstBelow<Light>();
  catalogue.props = {{.id = "lantern", .model = BoxModel("Tin", Vec3(1))}};
  const Light& modelled = *Spawn("lantern").FirstBelow<Light>();
  for (const auto& [lamp, least, most] : {std::tuple{&bare, 0.5f, 0.75f}, {&modelled, 0.56f, 0.84f}}) {
    std::vector<float> seen;
    for (int frame = 0; frame < 120; ++frame) {
      harness.Step();
      seen.push_back(lamp->intensity);
    }
    const auto [dimmest, brightest] = std::ranges::minmax(seen);
    EXPECT_GE(dimmest, least);
    EXPECT_LE(brightest, most);
    // A steady light would pass both limits, so the spread shows that it really wavers.
    EXPECT_GT(brightest - dimmest, 0.03f);
  }
}

TEST_F(Props, RubbleIsTheRockAroundAndAlwaysFallsAlike) {
  const auto heap = [&] {
    // Without clearing, cubes from the previous build would be counted in the next heap.
    DebrisPool::I->Clear();
    WorldDef world;
    world.rooms = {{"collapse", {Side::N, 0, 0, 23}}};
    Build(world);
    std::vector<Vec3> cubes;
    DebrisPool::I->ForEachCube([&](Vec3 at, Quat, float, int tier, bool moving) {
      if (tier == VoxelWall::Obsidian && !moving) cubes.push_back(at);
    });
    return cubes;
  };
  const std::vector<Vec3> first = heap();
  EXPECT_EQ(first.size(), 260u);
  // The positions must match exactly, but the order in which the pool visits them is free.
  EXPECT_THAT(heap(), testing::UnorderedElementsAreArray(first));
}

TEST_F(Props, AnEmptyRoomHasItsNoteButNoBodyOrLantern) {
  // A copy, so the change stays out of the definition that the note test builds.
  WorldDef world = *Worlds::Test();
  world.rooms[0].empty = true;
  Build(world);
  std::vector<std::string> names;
  for (const Node* prop : Rooms::Get(0)->props->Children()) names.push_back(prop->Name());
  EXPECT_THAT(names, testing::ElementsAre("Bench", "Note t1"));
}

TEST_F(Props, ANoteBeckonsFromItsRoomsFindingToItsReading) {
  builder->Build(Worlds::Test());
  const NoteItem& item = *Scene::Find<NoteItem>();
  // Counts the strips being drawn once the beacon has had 0.2 seconds to react to the eye's new
  // place. Each child of the note must have a MeshRenderer, as the result is dereferenced
  // unchecked.
  const auto stripsSeenFrom = [&](Vec3 point) {
    eye.SetPosition(point);
    harness.Run(0.2);
    return std::ranges::count_if(item.Owner().Children(),
                                 [](Node* part) { return part->Get<MeshRenderer>()->Running(); });
  };
  const Vec3 inside = Rooms::Get(0)->interior.Center();

  EXPECT_EQ(stripsSeenFrom(inside), 0);
  EXPECT_FALSE(item.Verb());
  // Until the room is ticked with a point inside it, the note shows no strips and offers no verb.
  // Reading it later ends the strips but keeps the verb.
  Rooms::Tick(inside);
  EXPECT_EQ(stripsSeenFrom(inside), 5);
  EXPECT_EQ(stripsSeenFrom(Axis::Up), 0) << "from behind the rock";

  Discovery::MarkRead(item.note);
  EXPECT_EQ(stripsSeenFrom(inside), 0);
  EXPECT_EQ(item.Owner().Get<NoteBeacon>(), nullptr);
  EXPECT_TRUE(item.Verb());
}

TEST_F(Props, TheGlowComesUpOutsideTheCellAndTheGloomStays) {
  Ambient::Set({0.5f, 0.5f, 0.5f});
  auto& gloom = Node::Create("Gloom").Add<DepthGloom>();
  // The far place comes before the dark one, so the glow has to fade out as well as come up: the
  // intensities are 0.55, 1.1 and 0.
  for (const auto& [x, strength] : {std::pair{3.5f, 0.5f}, {-9.0f, 1.0f}, {2.0f, 0.0f}}) {
    eye.SetPosition({x, 1, 0});
    harness.Run(1);
    const Light& glow = *Scene::FindNode("TunnelGlow")->Get<Light>();
    EXPECT_NEAR(glow.intensity, strength * 1.1f, 1e-4f);
    EXPECT_EQ(glow.Running(), strength > 0);
    EXPECT_FLOAT_EQ(Ambient::Get().r, 0.4f);
  }
  // Disabling must give back the ambient light at once, as no step runs before the check.
  gloom.SetEnabled(false);
  EXPECT_FLOAT_EQ(Ambient::Get().r, 0.5f);
}

TEST_F(Props, ACeilingLampShinesDownFromBelowItsFitting) {
  catalogue.props = {{.id = "fluorescent", .model = BoxModel("Tube", Vec3(1)), .size = 0.13f}};
  Node& lamp = Node::Create("Lamp");
  lamp.Add<Light>(Light::Kind::Point, Colors::White, 1.0f);
  lamp.Add<CeilingFixture>();
  // The fitting is looked up after a step. A unit cube sized to 0.13 under a ceiling at 3 spans
  // 2.87 to 3, so the lamp must hang below 2.87.
  harness.Step();
  const Bounds fitting = RenderedBounds(*Scene::FindNode("fluorescent")).value();
  EXPECT_NEAR(fitting.max.y, 3, 1e-4f);
  EXPECT_LT(lamp.Position().y, fitting.min.y);
  EXPECT_NEAR(lamp.Forward().y, -1, 1e-5f);
}

}  // namespace
