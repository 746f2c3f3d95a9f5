/*
 * Turns the kind of an anchor into things in the world. Furniture, lanterns and the door's leaf
 * are asked of the catalogue first and fall back to coloured primitives; a note is always such a
 * primitive with a paper texture, a tally is cut into the wall, and rubble goes to the debris
 * pool. SpawnDoor puts a leaf on a hinge and hands that hinge to ExitDoor to swing. Prepare loads
 * some of the shared resources ahead of the first build.
 */
#include "world/dressing/room_props.h"

#include <algorithm>
#include <map>

#include "game/services/port_shaders.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "player/player_controller.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "world/definition/seeded_random.h"
#include "world/dressing/exit_door.h"
#include "world/dressing/flicker.h"
#include "world/dressing/lantern_glow.h"
#include "world/dressing/note_beacon.h"
#include "world/dressing/note_item.h"
#include "world/dressing/prop_library.h"
#include "world/dressing/scratched_in.h"

namespace {

constexpr std::string_view NotePaper = "Props/note";
constexpr const char* TallyDecal = "tally";

struct Place {
  Vec3 pos;
  Quat rot;
  Node* parent;
};

struct PlainShape {
  Primitive type;
  const char* name;
  Vec3 scale;
  /// From the floor to its centre.
  float raised;
  Color colour;
  bool collider;
  float smoothness = 0.2f;
};

constexpr Color CrateWood{0.45f, 0.33f, 0.2f};
const PlainShape Crate{Primitive::Cube, "Crate", Vec3(0.5f), 0.25f, CrateWood, true};
// 0.62 of the big crate's edge, the same scale that the catalogue's crate gets for this kind.
const PlainShape SmallCrate{Primitive::Cube, "Crate", Vec3(0.31f), 0.155f, CrateWood, true};
const PlainShape Bench{Primitive::Cube, "Bench", {1.4f, 0.8f, 0.55f}, 0.4f, {0.38f, 0.28f, 0.18f}, true};
const PlainShape Bedroll{Primitive::Cube, "Bedroll", {0.7f, 0.08f, 1.6f}, 0.04f, {0.32f, 0.3f, 0.24f}, false};
const PlainShape Bones{Primitive::Capsule, "Skeleton", {0.38f, 0.45f, 0.3f}, 0.45f, {0.86f, 0.82f, 0.72f}, true};
const PlainShape Lantern{Primitive::Cylinder, "Lantern", {0.13f, 0.12f, 0.13f}, 0.12f, {0.3f, 0.26f, 0.2f}, false};
// Half of its 6 mm thickness leaves the underside 1 mm above the floor, so that the two surfaces
// do not fight.
const PlainShape Paper{Primitive::Cube, "Note", {0.21f, 0.006f, 0.28f}, 0.004f, {0.88f, 0.84f, 0.72f}, true, 0.05f};
const PlainShape DoorLeaf{Primitive::Cube, "Door leaf", {1.21f, 1.97f, 0.08f}, 1, {0.24f, 0.26f, 0.28f}, true};

struct Furniture {
  std::string_view kind;
  /// The first of these that the catalogue has.
  std::vector<std::string_view> ids;
  float scale;
  const PlainShape& fallback;
};

// A lying or slumped skeleton falls back to the plain skeleton prop before it becomes a capsule.
const std::array<Furniture, 7> AllFurniture{{
    {"crate", {"crate"}, 1, Crate},
    {"crate_small", {"crate"}, 0.62f, SmallCrate},
    {"bench", {"bench"}, 1, Bench},
    {"bedroll", {"bedroll"}, 1, Bedroll},
    {"skeleton_sit", {"skeleton"}, 1, Bones},
    {"skeleton_lie", {"skeleton_lie", "skeleton"}, 1, Bones},
    {"skeleton_slump", {"skeleton_slump", "skeleton"}, 1, Bones},
}};

Node& Shape(const PlainShape& shape, const Place& place) {
  const MaterialPtr material = Material::On(PortShaders::Lit());
  material->Set("_BaseColor", shape.colour);
  material->Set("_Smoothness", shape.smoothness);

  Node& node = CreatePrimitive(shape.type, shape.name, place.parent, material).Owner();
  // The pose is the world's, whatever the parent; only the scale is local.
  node.SetPose(place.pos + Axis::Up * shape.raised, place.rot);
  node.SetLocalScale(shape.scale);
  // Sized in the mesh's own units, since the node's scale stretches it along with the shape. A
  // capsule gets a box as well.
  if (shape.collider) node.Add<BoxCollider>(Vec3(0), PrimitiveMesh(shape.type)->LocalBounds().Size());
  return node;
}

// A scene without a catalogue gives the same empty result as an unknown prop, so callers need a
// single check for both.
PropLibrary::Spawned FromCatalogue(std::string_view id, const Place& place, float scale = 1) {
  if (!PropLibrary::I) return {};
  return PropLibrary::I->Spawn(id, place.pos, place.rot, place.parent, scale);
}

void SpawnFurniture(const Furniture& furniture, const Place& place) {
  for (const std::string_view id : furniture.ids) {
    if (FromCatalogue(id, place, furniture.scale).root) return;
  }
  Shape(furniture.fallback, place);
}

// Ignores only the pairs with the player's body, so the colliders still work for everything else.
// The player has to be in the scene already, or nothing is changed.
void LetPlayerThrough(Node& prop) {
  const std::vector<Collider*> colliders = prop.AllBelow<Collider>();
  const auto* player = colliders.empty() ? nullptr : Scene::Find<PlayerController>();
  auto* body = player ? player->Owner().Get<CharacterController>() : nullptr;
  if (!body) return;
  for (Collider* collider : colliders) Physics::SetPairIgnored(*collider, *body, true);
}

void SpawnLantern(const Place& place) {
  if (Node* lantern = FromCatalogue("lantern", place).root) {
    LanternGlow::Attach(*lantern, 0.7f, 3.6f, true);
    LetPlayerThrough(*lantern);
    return;
  }
  Node& flame = Shape(Lantern, place).AddChild("Flame");
  // In the units of the squashed cylinder: 0.15 * 0.12 puts the flame 1.8 cm above its centre.
  flame.SetLocalPosition({0, 0.15f, 0});
  flame.Add<Light>(Light::Kind::Point, Color{1, 0.68f, 0.34f}, 0.65f, 3.2f);
  // Takes the light on this node as its base, so the light has to be there when it starts.
  flame.Add<Flicker>();
}

void SpawnNote(const NoteDef& note, const Rooms::Room* room, const Place& place) {
  constexpr float Askew = 8;
  Node& paper = Shape(Paper, {place.pos, place.rot * AngleAxis(Askew, Axis::Up), place.parent});
  paper.SetName("Note " + note.id);
  paper.Get<MeshRenderer>()->OwnMaterial()->Set("_BaseMap", Resources::Load<Texture>(NotePaper));
  auto& item = paper.Add<NoteItem>();
  item.note = &note;
  // A note without a room keeps -1 and gets no beacon.
  if (!room) return;
  item.room = room->id;
  NoteBeacon::Attach(item, room->id);
}

/// One for each texture, kept from world to world. Null without "FX/Decal".
MaterialPtr DecalMaterial(const std::string& texture) {
  static std::map<std::string, MaterialPtr> decals;
  // A reference into the map, so that filling it below also stores it. If the load fails the entry
  // stays null, and the next call tries again.
  MaterialPtr& material = decals[texture];
  if (material) return material;
  if (const MaterialPtr blank = Resources::Load<Material>("FX/Decal")) {
    material = blank->Copy();
    material->Set("_BaseMap", Resources::Load<Texture>("Decals/" + texture));
  }
  return material;
}

/// The tier of the rock just in front of a room.
int RockAround(const RoomPlacement& placement) {
  // One voxel short of the room's own depth, which is the last layer of rock before it.
  const WallSpot before{placement.at.side, placement.at.along, 1, placement.at.depth - VoxelWall::VoxelSize};
  const auto [wall, voxel] = VoxelWall::At(before.World());
  // Counts as concrete where no wall is found, and keeps other tiers within the range of rock.
  return wall ? std::clamp(wall->TierOf(voxel), VoxelWall::Concrete, VoxelWall::MaxTier) : VoxelWall::Concrete;
}

/// A low cone of resting cubes, seeded by its place so that every build heaps it alike.
void PileRubble(Vec3 centre, int rock) {
  constexpr int Count = 260;
  constexpr float Radius = 0.9f;
  constexpr float Height = 0.75f;
  constexpr float CubeSize = DebrisPool::UsualScale;
  if (!DebrisPool::I) return;

  // A centre at x 2 and z 3 gives the seed 221. The draws below have to keep their order and
  // number, or every heap changes.
  SeededRandom random(RoundToInt(centre.x * 100 + centre.z * 7));
  for (int i = 0; i < Count; ++i) {
    // The root spreads the cubes evenly over the disc, where a plain draw would crowd the middle:
    // 0.25 gives half the radius.
    const float r = std::sqrt(random.NextFloat()) * Radius;
    const float angle = random.NextFloat() * Pi * 2;
    // The ceiling falls evenly towards the rim, from 0.75 m in the middle to 0.375 m at half the
    // radius. The added half cube keeps the lowest ones out of the floor.
    const float y = std::max(0.0f, (1 - r / Radius) * Height) * random.NextFloat() + CubeSize / 2;
    const Quat turn = AngleAxis(random.NextFloat() * 360, Axis::Up);
    DebrisPool::I->AddRest(centre + Vec3(r * std::cos(angle), y, r * std::sin(angle)), turn, CubeSize, rock);
  }
}

Node& SpawnLeaf(Node& door) {
  constexpr float Width = 1.23f;
  constexpr float Thickness = 0.175f;
  const auto [leaf, size] = FromCatalogue("exit_door", {door.Position(), door.Rotation(), &door});
  if (!leaf) return Shape(DoorLeaf, {door.PointToWorld({0, 0, 0.02f}), door.Rotation(), &door});
  // Stretches the leaf to the doorway's width and thickness and leaves its height alone; one
  // fitted 0.82 m wide is scaled by 1.5. The lower limit avoids a division by zero.
  leaf->SetLocalScale({Width / std::max(size.x, 0.01f), 1, Thickness / std::max(size.z, 0.01f)});
  leaf->SetLocalPosition({0, 0, 0.025f});
  return *leaf;
}

}  // namespace

namespace RoomProps {

void Spawn(std::string_view kind, Vec3 pos, Quat rot, Node* parent, const Rooms::Room* room,
           const RoomPlacement& placement, const NoteDef* note) {
  const Place place{pos, rot, parent};
  if (const auto* furniture = std::ranges::find(AllFurniture, kind, &Furniture::kind);
      furniture != AllFurniture.end()) {
    SpawnFurniture(*furniture, place);
  } else if (kind == "lantern") {
    SpawnLantern(place);
  } else if (kind == "note" && note) {
    // Reached only with a definition at hand; an anchor for a note without one makes nothing.
    SpawnNote(*note, room, place);
  } else if (kind == "tally") {
    ScratchedIn::Cut(DecalMaterial(TallyDecal), pos, rot, {0.6f, 0.4f}, parent, "Tally marks");
  } else if (kind == "rubble") {
    // The parent is not used here, as the cubes belong to the pool.
    PileRubble(pos, RockAround(placement));
  }
}

Node& SpawnDoor(const WallSpot& spot, const DoorPlacement& door, Node* parent) {
  Node& node = Node::Create("ExitDoor", parent);
  node.SetPose(spot.Local({0, 0, VoxelWall::VoxelSize / 2}), AngleAxis(spot.Yaw() + 180, Axis::Up));
  Node& hinge = node.AddChild("Hinge");
  // Half a door's width to the side, so that the leaf turns about its edge and not its middle.
  hinge.SetLocalPosition({DoorPlacement::Width / 2, 0, 0});
  // Keeping the world pose leaves the leaf where it was fitted, although its parent is now off to
  // the side.
  SpawnLeaf(node).SetParent(&hinge, Node::Keep::WorldPose);
  // Comes after the leaf is hung: for a run that has already escaped, Setup opens the door at once
  // and switches off the colliders it finds below the hinge.
  node.Add<ExitDoor>().Setup(door.code, &hinge);
  return node;
}

void Prepare() {
  ExitDoor::PrepareView();
  Resources::Load<Texture>(NotePaper);
  // Called for its side effect, which is to fill the cache that later tallies use.
  DecalMaterial(TallyDecal);
}

}  // namespace RoomProps
