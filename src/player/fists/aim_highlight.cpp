/*
 * Builds and draws the outlines of a punch's footprint. Show stores the aim and rebuilds both
 * layers when needed; OnLateUpdate draws the stored meshes each time until Hide. A layer pairs
 * wire cubes with flat squares for faces hidden behind something, and the ring leaves out lines
 * that lie on the aimed cell. The squares depend on where the eye is, so a moved eye calls for a
 * rebuild as much as a new aim does.
 */
#include "player/fists/aim_highlight.h"

#include <array>
#include <optional>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/resources.h"
#include "player/motion.h"
#include "rock/walls/voxel_wall.h"

namespace {

constexpr float HalfCell = VoxelWall::VoxelSize / 2;
/// The outline floats just off the rock.
constexpr float HalfOutline = HalfCell + 0.00125f;
constexpr float HalfWire = 0.00275f;
constexpr float CenterWireFactor = 1.3f;
constexpr float EyeTolerance = 0.05f;
/// Before the arms.
constexpr int ThroughQueue = 2450;

// A box's corner i is on the far side of x, y and z for the bits 1, 2 and 4.
constexpr std::array<std::array<int, 2>, 12> Edges{
    {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};
constexpr std::array<std::array<std::uint32_t, 4>, 6> Quads{
    {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}}};
const std::array<IVec3, 6> Faces{{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};

// Corner 5 has the bits 1 and 4, so it gives (1, -1, 1).
Vec3 CornerSigns(int corner) { return {corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1}; }

/// Gathers the lines of one mesh.
class Lines {
 public:
  /// Lines that belong to the cell centred at `avoid` are left out.
  explicit Lines(std::optional<Vec3> avoid) : avoided(avoid) { data.submeshes.resize(1); }

  void AddWireCube(Vec3 centre, float halfWidth) {
    for (const auto& [from, to] : Edges) {
      AddBar(centre + CornerSigns(from) * HalfOutline, centre + CornerSigns(to) * HalfOutline, halfWidth);
    }
  }

  void AddSquare(Vec3 centre, Vec3 normal) {
    // The square's first side must lie in the face, so it cannot be the normal's own axis: Right
    // serves floors and ceilings, Up the rest.
    const Vec3 u = std::abs(normal.y) > 0.5f ? Axis::Right : Axis::Up;
    const Vec3 w = Cross(normal, u);
    for (const auto& [along, across] : {std::pair{u, w}, std::pair{w, u}}) {
      for (const float edge : {-HalfCell, HalfCell}) {
        const Vec3 middle = centre + normal * HalfOutline + across * edge;
        AddStrip(middle - along * HalfCell, middle + along * HalfCell, across * HalfWire);
      }
    }
  }

  MeshData Take() { return std::move(data); }

 private:
  bool Avoids(Vec3 from, Vec3 to) const {
    // Taking the largest axis tests against a cube, not a ball. The extra tenth makes room for the
    // outline's float off the rock.
    const auto onCell = [&](Vec3 end) { return Largest(glm::abs(end - *avoided)) <= 1.1f * HalfCell; };
    // Both ends must lie on the cell; an edge that only starts there is still drawn. `onCell`
    // reads `avoided`, so the check for a value comes first.
    return avoided && onCell(from) && onCell(to);
  }

  /// A box that overlaps its neighbours at the cube's corners.
  void AddBar(Vec3 from, Vec3 to, float halfWidth) {
    if (Avoids(from, to)) return;
    const Vec3 along = Normalized(to - from);
    const Vec3 u = std::abs(along.x) > 0.5f ? Axis::Up : Axis::Right;
    const Vec3 w = Cross(along, u);
    // Taken before the corners are added, since it is the index of the first of them.
    const auto first = static_cast<std::uint32_t>(data.positions.size());
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 side = CornerSigns(corner) * halfWidth;
      data.positions.push_back((corner & 1 ? to : from) + along * side.x + u * side.y + w * side.z);
    }
    // Each quad gets its two triangles in both windings, so it shows from either side: 6 * 12 = 72
    // indices a bar.
    for (const auto& [a, b, c, d] : Quads) AddIndices(first, {a, b, c, a, c, d, a, c, b, a, d, c});
  }

  void AddStrip(Vec3 from, Vec3 to, Vec3 side) {
    if (Avoids(from, to)) return;
    AddIndices(static_cast<std::uint32_t>(data.positions.size()), {0, 1, 2, 0, 2, 3});
    data.positions.insert(data.positions.end(), {from - side, to - side, to + side, from + side});
  }

  void AddIndices(std::uint32_t first, std::initializer_list<std::uint32_t> offsets) {
    for (const std::uint32_t offset : offsets) data.submeshes[0].indices.push_back(first + offset);
  }

  std::optional<Vec3> avoided;
  MeshData data;
};

MaterialPtr ThroughMaterial(Color color) {
  const MaterialPtr source = Resources::Load<Material>("FX/AimThrough");
  if (!source) return nullptr;
  // Both layers start from the same loaded material, so each colours its own copy.
  MaterialPtr material = source->Copy();
  material->Set("_Color", color);
  material->state.depthTest = DepthTest::Behind;
  material->state.queue = ThroughQueue;
  return material;
}

}  // namespace

AimHighlight::AimHighlight(MaterialPtr whiteMaterial, MaterialPtr centerMaterial)
    : ring{std::move(whiteMaterial)}, aimed{std::move(centerMaterial)} {}

void AimHighlight::OnCreate() {
  ring.throughMaterial = ThroughMaterial({1, 1, 1, 0.5f});
  aimed.throughMaterial = ThroughMaterial({0.94f, 0.6f, 0.35f, 0.5f});
}

void AimHighlight::Show(VoxelWall& wall, IVec3 center, Vec3 normal, bool force) {
  visible = true;
  const Vec3 eye = Camera::Main() ? Camera::Main()->Owner().Position() : lastEye;
  const bool sameAim = &wall == lastWall.Get() && center == lastCenter && normal == lastNormal;
  // `lastEye` is the eye at the last rebuild, not at the last call, so small steps add up until
  // they reach the tolerance.
  if (!force && sameAim && Distance(eye, lastEye) < EyeTolerance) return;

  lastWall = wall;
  lastCenter = center;
  lastNormal = normal;
  lastEye = eye;
  Rebuild();
}

void AimHighlight::Rebuild() {
  const VoxelWall& wall = *lastWall;
  const std::vector<IVec3> footprint = wall.GetPunchFootprint(lastCenter, lastNormal);
  for (Layer* layer : {&ring, &aimed}) {
    const bool isRing = layer == &ring;
    Lines wires(isRing ? std::optional(wall.VoxelCenter(lastCenter)) : std::nullopt);
    // Copied while still empty, so it leaves out the same lines.
    Lines through = wires;
    for (const IVec3& cell : footprint) {
      // Leaves the aimed cell to its own layer: in the ring's pass it gives false != true and is
      // skipped.
      if ((cell != lastCenter) != isRing) continue;
      const Vec3 centre = wall.VoxelCenter(cell);
      wires.AddWireCube(centre, isRing ? HalfWire : HalfWire * CenterWireFactor);
      for (const IVec3& face : Faces) {
        // A face counts if no rock covers it and the eye is in front of its plane. With the eye 3
        // half cells out along x, the +x face gives 3 and is drawn; the -x face gives -3 and is
        // not.
        if (!wall.Solid(cell + face) && Dot(lastEye - centre, face) > HalfCell) through.AddSquare(centre, face);
      }
    }
    layer->wires->Set(wires.Take());
    layer->through->Set(through.Take());
  }
}

void AimHighlight::OnLateUpdate() {
  if (!visible) return;
  for (const Layer* layer : {&ring, &aimed}) {
    // Without the see-through material the wires are still drawn.
    if (layer->throughMaterial) Draw::Once(layer->through, layer->throughMaterial);
  }
  for (const Layer* layer : {&ring, &aimed}) Draw::Once(layer->wires, layer->wireMaterial);
}
