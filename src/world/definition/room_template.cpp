/*
 * Holds the table of room shapes and answers questions about them. Plan is a small builder: each
 * entry chains Box and At in small design units, which it stretches at once, and Done hands over
 * the result. After that a template's boxes are in whole rock cells and its anchors in metres,
 * both relative to the WallSpot where the room is placed. InMetres brings the cells to metres when
 * bounds are needed.
 */
#include "world/definition/room_template.h"

#include <algorithm>

#include "rock/walls/voxel_wall.h"

namespace {

/// The depth factor of the tunnels, which are drawn up at their full length.
constexpr float Long = 1;

/// Takes a template down in design units and stretches it.
class Plan {
 public:
  // `deep` is used for the stretching and also kept in the template, so that a reader can tell
  // which factor was applied. The height is never stretched, so things that stand on a bench or a
  // crate stay at the right level.
  Plan(const char* id, const char* title, float deep = RoomTemplate::Deep)
      : room{id, title, {}, {}, deep}, stretch(RoomTemplate::Wide, 1, deep) {}

  Plan& Box(IVec3 min, IVec3 max) {
    // The corners are inclusive, so the far one is stretched by its outer edge and then taken back
    // by a cell; boxes that touch in the plan still touch afterwards. For "burrow", x from -8 to 7
    // becomes -12 to 8 * 1.5 - 1 = 11, and the z of 15 becomes 21 - 1 = 20, as 16 * 1.3 = 20.8
    // rounds to 21.
    room.boxes.push_back({RoundToInt(Vec3(min) * stretch), RoundToInt(Vec3(max + 1) * stretch) - 1});
    return *this;
  }

  Plan& At(const char* kind, Vec3 pos, float yaw) {
    // Positions get the same factors as the boxes but no rounding, so things keep their place by a
    // wall. The tally in "burrow" goes from -0.99 to -1.485, just inside the wall at -12 * 0.125 =
    // -1.5. The yaw stays as it is.
    room.anchors.push_back({kind, pos * stretch, yaw});
    return *this;
  }

  // Moves the template out, so it has to end the chain.
  RoomTemplate Done() { return std::move(room); }

 private:
  RoomTemplate room;
  Vec3 stretch;
};

// In each plan z starts at 0, at the spot itself, and grows into the rock, while x runs to both
// sides of it. Boxes may overlap, and have to meet for a way through: "bend" is a tunnel, a cross
// passage and a room at its end. The list is built at start-up, so the static initialisers of
// other files can't count on it.
const std::vector<RoomTemplate> Templates{
    Plan("burrow", "BURROW")
        .Box({-8, 0, 0}, {7, 17, 15})
        .At("skeleton_sit", {-0.62f, 0, 1.62f}, 140)
        .At("note", {-0.25f, 0, 1.3f}, 160)
        .At("lantern", {0.7f, 0, 1.7f}, 200)
        .At("bedroll", {0.45f, 0, 1}, 90)
        .At("tally", {-0.99f, 1.2f, 0.9f}, 90)
        .Done(),
    Plan("deadend", "DEAD END", Long)
        .Box({-4, 0, 0}, {3, 15, 26})
        .Box({-7, 0, 20}, {6, 16, 26})
        .At("skeleton_lie", {0.1f, 0, 2.95f}, 75)
        .At("note", {0.15f, 0, 1.85f}, 200)
        .At("lantern", {-0.7f, 0, 2.75f}, 20)
        .Done(),
    Plan("store", "STOREROOM")
        .Box({-11, 0, 0}, {10, 17, 13})
        .At("crate", {-0.8f, 0, 1.45f}, 165)
        .At("crate", {0.55f, 0, 1.35f}, 170)
        .At("crate", {1.05f, 0, 1.2f}, 195)
        .At("crate_small", {0.55f, RoomTemplate::CrateTop, 1.35f}, 175)
        .At("skeleton_sit", {0.05f, 0, 1.45f}, 185)
        .At("note", {0.25f, 0, 0.95f}, 150)
        .At("lantern", {-1.25f, 0, 0.5f}, 120)
        .Done(),
    Plan("bunks", "SHARED ROOM")
        .Box({-12, 0, 0}, {11, 17, 15})
        .At("skeleton_lie", {-0.9f, 0, 1.4f}, 90)
        .At("skeleton_slump", {1.15f, 0, 1.6f}, 205)
        .At("bedroll", {-0.9f, 0, 1.35f}, 90)
        .At("bedroll", {1, 0, 1.2f}, 95)
        .At("note", {0.2f, 0, 1.1f}, 175)
        .At("lantern", {0.1f, 0, 1.75f}, 180)
        .At("tally", {1.49f, 1.1f, 0.8f}, 270)
        .Done(),
    Plan("collapse", "CAVE-IN")
        .Box({-8, 0, 0}, {7, 16, 14})
        .At("skeleton_lie", {0.35f, 0, 1.2f}, 60)
        .At("rubble", {-0.3f, 0, 1.25f}, 0)
        .At("note", {0.45f, 0, 0.4f}, 210)
        .Done(),
    Plan("bend", "CROOKED TUNNEL")
        .Box({-3, 0, 0}, {4, 15, 19})
        .Box({-3, 0, 12}, {19, 16, 19})
        .Box({11, 0, 8}, {22, 17, 22})
        .At("skeleton_slump", {2.45f, 0, 2.55f}, 215)
        .At("note", {1.72f, 0, 2.35f}, 190)
        .At("lantern", {1.65f, 0, 1.25f}, 160)
        .At("bedroll", {2.55f, 0, 1.6f}, 90)
        .Done(),
    Plan("drawings", "SCRATCHED ROOM")
        .Box({-9, 0, 0}, {8, 17, 15})
        .At("tally", {-0.4f, 1.2f, 1.99f}, 180)
        .At("tally", {0.55f, 1.35f, 1.99f}, 180)
        .At("skeleton_sit", {0.75f, 0, 1.55f}, 165)
        .At("note", {0.4f, 0, 1.2f}, 150)
        .At("lantern", {-0.5f, 0, 1.72f}, 200)
        .Done(),
    Plan("workshop", "WORKSHOP")
        .Box({-10, 0, 0}, {9, 17, 15})
        .At("bench", {0, 0, 1.65f}, 180)
        .At("skeleton_slump", {-0.95f, 0, 1.3f}, 120)
        .At("note", {0.3f, 0.713f, 1.62f}, 175)
        .At("lantern", {-0.4f, RoomTemplate::BenchTop, 1.7f}, 180)
        .Done(),
    Plan("almost", "SO CLOSE", Long)
        .Box({-3, 0, 0}, {3, 15, 30})
        .At("skeleton_lie", {0, 0, 3.6f}, 0)
        .At("note", {0.1f, 0, 2.95f}, 190)
        .Done(),
    Plan("vault", "STRONGROOM")
        .Box({-8, 0, 0}, {7, 17, 13})
        .At("skeleton_sit", {0.7f, 0, 1.2f}, 230)
        .At("note", {0.15f, 0, 0.85f}, 170)
        .At("lantern", {-0.7f, 0, 1.5f}, 160)
        .Done(),
    Plan("nook", "NOOK")
        .Box({-5, 0, 0}, {4, 15, 9})
        .At("skeleton_slump", {-0.15f, 0, 1}, 180)
        .At("note", {0.32f, 0, 0.6f}, 160)
        .At("lantern", {0.4f, 0, 0.95f}, 200)
        .Done(),
    Plan("chapel", "QUIET ROOM")
        .Box({-10, 0, 0}, {9, 19, 17})
        .At("skeleton_sit", {0, 0, 1.95f}, 180)
        .At("note", {0.05f, 0, 1.45f}, 180)
        .At("lantern", {-0.75f, 0, 2}, 160)
        .At("lantern", {0.75f, 0, 2}, 200)
        .At("tally", {-1.24f, 1.3f, 1.1f}, 90)
        .At("tally", {1.24f, 1.25f, 1}, 270)
        .Done(),
};

Bounds InMetres(const RoomTemplate::Hollow& box) {
  // The far corner is inclusive, so its cell is added: -12 to 11 becomes -1.5 to 1.5 m on a 0.125
  // m grid.
  return {Vec3(box.min) * VoxelWall::VoxelSize, Vec3(box.max + 1) * VoxelWall::VoxelSize};
}

}  // namespace

std::span<const RoomTemplate> RoomTemplate::All() { return Templates; }

const RoomTemplate* RoomTemplate::Get(std::string_view id) {
  const auto found = std::ranges::find(All(), id, &RoomTemplate::id);
  // Both spans view the same vector, so their iterators compare. The pointer stays good for as
  // long as the table does.
  return found == All().end() ? nullptr : &*found;
}

Bounds RoomTemplate::LocalBounds() const {
  // front() needs at least one box.
  if (boxes.empty()) return {};
  Bounds bounds = InMetres(boxes.front());
  for (const Hollow& box : boxes) bounds.Enclose(InMetres(box));
  return bounds;
}

bool RoomTemplate::Contains(IVec3 cell) const {
  // Takes stretched cells counted from the spot, not design units: in "burrow" a z of 20 is inside
  // and 21 is not.
  return std::ranges::any_of(boxes, [&](const Hollow& box) { return box.Contains(cell); });
}
