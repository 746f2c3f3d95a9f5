#include "world/dressing/scratched_in.h"

#include <unordered_set>
#include <utility>

#include "platform/core/time.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"

namespace {

constexpr float Cell = VoxelWall::VoxelSize;
/// How far the pieces stand off the surface.
constexpr float Lift = 0.004f;
/// Keeps a probe off the boundary that it starts from.
constexpr float Nudge = 0.001f;

// Seconds.
constexpr float Check = 0.1f;
constexpr float LieFor = 12;
constexpr float FreeFall = 0.6f;

constexpr float CarrierReach = 1;
constexpr float FallStart = 0.3f;
constexpr float FallGravity = 9.8f;

/// The cubes that carry a piece of any decal.
std::unordered_set<Ref<RigidBody>> taken;

}  // namespace

/// The decal's own plane: x to the right of someone looking at it, y up, both from its centre.
struct ScratchedIn::Sheet {
  Vec3 ToWorld(Vec2 at, float out) const { return centre + normal * out + across * at.x + up * at.y; }

  /// The far corner of the piece that begins at `from` on the cell. On a sheet that does not lie along the grid the
  /// cell's edge may not be ahead, and the piece is then one cell long.
  Vec2 FarCorner(Vec2 from, Vec3 cellCentre) const {
    const Vec2 edge = Vec2(Dot(across, cellCentre - centre), Dot(up, cellCentre - centre)) + Cell / 2;
    return glm::min(half, Vec2(edge.x > from.x ? edge.x : from.x + Cell, edge.y > from.y ? edge.y : from.y + Cell));
  }

  Vec3 centre;
  Vec3 normal;
  Vec3 across;
  Vec3 up;
  Vec2 half;
};

void ScratchedIn::Cut(MaterialPtr material, Vec3 pos, Quat rot, Vec2 size, Node* parent, std::string name) {
  auto& decal = Node::Create(std::move(name), parent).Add<ScratchedIn>();
  decal.mat = std::move(material);
  const Sheet sheet{pos, rot * Axis::Forward, rot * -Axis::Right, rot * Axis::Up, size / 2.0f};
  float left = -sheet.half.x;
  while (left < sheet.half.x) left = decal.CutColumn(sheet, left);
}

float ScratchedIn::CutColumn(const Sheet& sheet, float left) {
  float right = sheet.half.x;
  Vec2 from(left, -sheet.half.y);
  while (from.y < sheet.half.y) {
    const WallCell cell = VoxelWall::At(sheet.ToWorld(from + Nudge, -Cell / 2));
    if (!cell) {
      from.y += Cell;
      continue;
    }
    const Vec2 to = sheet.FarCorner(from, cell.wall->VoxelCenter(cell.voxel));
    if (cell.wall->Solid(cell.voxel)) Add(sheet, cell, {from, to});
    right = to.x;
    from.y = to.y;
  }
  return right;
}

void ScratchedIn::Add(const Sheet& sheet, const WallCell& cell, const Rect& area) {
  const Vec3 centre = sheet.ToWorld(area.Center(), Lift);
  MeshData quad;
  for (const Vec2& corner : area.Corners()) {
    quad.positions.push_back(sheet.ToWorld(corner, Lift) - centre);
    quad.normals.push_back(sheet.normal);
    quad.uv0.push_back(corner / (2.0f * sheet.half) + 0.5f);
  }
  quad.submeshes.emplace_back().indices = {0, 1, 2, 0, 2, 3};

  Node& node = Owner().AddChild("Piece");
  node.SetPose(centre, Quat());
  node.Add<MeshRenderer>(Mesh::From(std::move(quad)), mat).castsShadows = false;
  set.push_back({cell.wall, cell.voxel, node, centre - cell.wall->VoxelCenter(cell.voxel)});
}

void ScratchedIn::OnUpdate() {
  if (Time::Now() >= next) {
    next = Time::Now() + Check;
    CheckCells();
  }
  for (auto i = std::ssize(loose) - 1; i >= 0; --i) {
    if (Move(loose[i])) continue;
    Drop(loose[i]);
    loose.erase(loose.begin() + i);
  }
  if (set.empty() && loose.empty()) Owner().Destroy();
}

void ScratchedIn::CheckCells() {
  for (auto i = std::ssize(set) - 1; i >= 0; --i) {
    const Piece& piece = set[i];
    if (piece.wall && piece.wall->Solid(piece.voxel)) continue;
    // What is gone at the first look was never seen on the wall.
    if (checkedOnce && piece.wall) {
      Fall(piece);
    } else {
      Drop(piece);
    }
    set.erase(set.begin() + i);
  }
  checkedOnce = true;
}

void ScratchedIn::Fall(Piece piece) {
  const auto isTaken = [](RigidBody& body) { return taken.contains(body); };
  if (DebrisPool::I) piece.on = DebrisPool::I->NearestLive(piece.node->Position(), CarrierReach, isTaken);
  if (piece.on) {
    // A cube is a unit box scaled down to about one cell.
    taken.insert(piece.on);
    piece.node->SetParent(&piece.on->Owner(), Node::Keep::LocalPose);
    piece.node->SetLocalPose(piece.offset / Cell, Quat());
    piece.node->SetLocalScale(1 / Cell);
  } else {
    piece.fall = -Axis::Up * FallStart;
    piece.until = Time::Now() + FreeFall;
  }
  loose.push_back(piece);
}

bool ScratchedIn::Move(Piece& piece) {
  if (!piece.node) return false;
  if (piece.on) {
    if (piece.on->Owner().Active()) return true;
    taken.erase(std::exchange(piece.on, nullptr));
    piece.node->SetParent(&Owner(), Node::Keep::WorldPose);
    piece.until = Time::Now() + LieFor;
  } else if (piece.fall != Vec3(0)) {
    piece.fall.y -= FallGravity * Time::Delta();
    piece.node->SetPosition(piece.node->Position() + piece.fall * Time::Delta());
  }
  return Time::Now() < piece.until;
}

void ScratchedIn::Drop(const Piece& piece) {
  taken.erase(piece.on);
  if (piece.node) piece.node->Destroy();
}

void ScratchedIn::OnDestroy() {
  for (const Piece& piece : loose) Drop(piece);
}
