#include "player/vacuum/suction_cone.h"

#include "platform/particles/particle_system.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace {

constexpr Color ConeNormal{0.86f, 0.84f, 0.78f};
constexpr Color ConeFull{1, 0.5f, 0.38f};
/// How far behind the tip the cone would come to a point.
constexpr float ApexDistance = 0.3f;
constexpr std::uint32_t Rings = 16;
constexpr std::uint32_t Segments = 64;
/// A streak that comes this near the tip has been swallowed.
constexpr float MouthDepth = 0.06f;

Vec2 Spoke(std::uint32_t segment) {
  const float angle = 2 * Pi * static_cast<float>(segment) / Segments;
  return {std::cos(angle), std::sin(angle)};
}

/// On the side the first UV runs around and along the cone. On the cap it is (0, 2), and the second is the place on
/// the unit disc.
MeshData ConeMesh(float range, float slope) {
  MeshData mesh;
  std::vector<std::uint32_t>& indices = mesh.submeshes.emplace_back().indices;
  const auto add = [&](Vec2 across, float z, Vec2 uv0, Vec2 uv1) {
    mesh.positions.emplace_back(across * (slope * (z + ApexDistance)), z);
    mesh.uv0.push_back(uv0);
    mesh.uv1.emplace_back(uv1, 0, 0);
    return static_cast<std::uint32_t>(mesh.positions.size() - 1);
  };

  for (std::uint32_t ring = 0; ring <= Rings; ++ring) {
    for (std::uint32_t segment = 0; segment <= Segments; ++segment) {
      const Vec2 uv = Vec2(segment, ring) / Vec2(Segments, Rings);
      const std::uint32_t k = add(Spoke(segment), range * uv.y, uv, Vec2(0));
      const std::uint32_t beyond = k + Segments + 1;
      if (ring < Rings && segment < Segments)
        indices.insert(indices.end(), {k, beyond, k + 1, k + 1, beyond, beyond + 1});
    }
  }
  const std::uint32_t centre = add(Vec2(0), range, {0, 2}, Vec2(0));
  for (std::uint32_t segment = 0; segment <= Segments; ++segment) {
    const std::uint32_t k = add(Spoke(segment), range, {0, 2}, Spoke(segment));
    if (segment < Segments) indices.insert(indices.end(), {centre, k, k + 1});
  }
  return mesh;
}

ParticleSettings StreakSettings(const MaterialPtr& material) {
  ParticleSettings streaks;
  streaks.worldSpace = false;
  streaks.size = {0.008f, 0.014f};
  streaks.material = material;
  streaks.stretch = {.velocityScale = 0.035f, .lengthScale = 1};
  return streaks;
}

ParticleSettings SuckSettings(const MaterialPtr& material) {
  ParticleSettings streaks = StreakSettings(material);
  streaks.capacity = 500;
  streaks.shape.kind = EmitterShape::Kind::ConeVolume;
  streaks.lifetime = {0.45f, 0.7f};
  streaks.color.a = 0.4f;
  streaks.radialSpeed = -3.5f;
  streaks.orbitSpeed = 1.5f;
  streaks.speedOverLife = Curve::Linear(0.6f, 3);
  streaks.colorOverLife.alphas = {{0, 0}, {0.3f, 0.8f}, {0.8f, 0.6f}, {1, 0}};
  return streaks;
}

ParticleSettings BlowSettings(const MaterialPtr& material) {
  ParticleSettings streaks = StreakSettings(material);
  streaks.capacity = 300;
  streaks.shape.kind = EmitterShape::Kind::ConeBase;
  streaks.lifetime = {0.25f, 0.38f};
  streaks.speed = {6, 9};
  streaks.color.a = 0.45f;
  streaks.orbitSpeed = -1.5f;
  streaks.speedOverLife = Curve::Linear(1.3f, 0.6f);
  streaks.colorOverLife.alphas = {{0, 0}, {0.2f, 0.8f}, {1, 0}};
  return streaks;
}

void Drive(ParticleSystem& streaks, bool on, float rate) {
  streaks.settings.rate = rate;
  if (!on) {
    streaks.Stop();
  } else if (!streaks.Playing()) {
    streaks.Play();
  }
}

}  // namespace

SuctionCone::SuctionCone(Node& camera, const VacuumState& vacuum, const Material& coneMaterial,
                         const MaterialPtr& streakMaterial)
    : state(vacuum),
      node(camera.AddChild("SuctionCone")),
      coneMat(coneMaterial.Copy()),
      renderer(node.Add<MeshRenderer>(Mesh::From(), coneMat)),
      suckStreaks(node.AddChild("SuctionStreaks").Add<ParticleSystem>(SuckSettings(streakMaterial))),
      blowStreaks(node.AddChild("BlowStreaks").Add<ParticleSystem>(BlowSettings(streakMaterial))) {
  renderer.castsShadows = renderer.receivesShadows = false;
  Reshape();
}

void SuctionCone::SetShown(bool on) {
  node.SetActive(on);
  for (ParticleSystem* streaks : {&suckStreaks, &blowStreaks}) {
    streaks->Stop();
    streaks->Clear();
  }
}

void SuctionCone::Reshape() {
  const float slope = std::tan(state.coneAngle * DegToRad);
  renderer.mesh = Mesh::From(ConeMesh(state.range, slope));
  for (ParticleSystem* streaks : {&suckStreaks, &blowStreaks}) {
    streaks->settings.shape.angle = state.coneAngle;
    streaks->settings.shape.radius = slope * ApexDistance;
  }
  suckStreaks.settings.shape.length = 0.85f * state.range;
}

void SuctionCone::DriveStreaks() {
  Drive(suckStreaks, state.sucking, 110 * state.power);
  Drive(blowStreaks, state.blowing, 160 * state.power);
}

void SuctionCone::Place(const Muzzle& muzzle) {
  node.SetPose(muzzle.tip, LookRotation(muzzle.direction, node.Parent()->Up()));
  coneMat->Set("_Power", state.power);
  coneMat->Set("_FlowDir", state.blowing ? -1.f : 1.f);
  coneMat->Set("_Color", state.fullWarning ? ConeFull : ConeNormal);
  suckStreaks.KillWhere([](Vec3 position) { return position.z < MouthDepth; });
}
