/*
 * Keeps depth maps for a few lights and repaints a face only when the stamps of what it shows have
 * changed. Update finds a slot for each light, stamps the casters in its range, and splits them
 * for each face into still and moving ones. The still ones are painted into stillLayers, that
 * layer is copied to finalLayers, and the moving ones are painted on top. Slots remember stamps
 * and sightings between frames, so a slot that passes to another light starts afresh.
 */
#include "platform/render/internal/shadow_maps.h"

#include <algorithm>
#include <string_view>

#include "platform/render/internal/batches.h"
#include "platform/render/internal/gpu_texture.h"
#include "platform/render/internal/program.h"
#include "platform/render/light.h"
#include "platform/scene/node.h"

namespace {

// How long a stamp must stay the same before its caster counts as still. Something that moves in
// each frame gets a new stamp each time and never gets there.
constexpr int FramesUntilStill = 30;
/// On-demand geometry that has never been in view casts shadows only within this many metres of the camera.
constexpr float UnseenCasterReach = 3;
/// From the middle of a face to its corners, in degrees.
constexpr float FaceHalfDiagonal = 56;
/// The distance at which a light's bias is given.
constexpr float BiasDistance = 10;

// Hashes raw bytes, so it suits only types without padding. The factor of 31 makes the order of
// the values count.
template <class... Values>
std::uint64_t Stamp(const Values&... values) {
  std::uint64_t stamp = 0;
  const auto mix = [&](const auto& value) {
    stamp = stamp * 31 + std::hash<std::string_view>()({reinterpret_cast<const char*>(&value), sizeof value});
  };
  (mix(values), ...);
  // Stamps are added up: without this, two casters could swap places unnoticed.
  return std::hash<std::string_view>()({reinterpret_cast<const char*>(&stamp), sizeof stamp});
}

bool Casts(const DrawItem& item, Vec3 camera) {
  if (!item.castsShadows || !IsSolid(*item.material)) return false;
  return !item.mesh->OnDemand() || GpuMesh::EverDrawn(*item.mesh) ||
         Distance(item.bounds.ClosestPoint(camera), camera) < UnseenCasterReach;
}

// Faces go +x, -x, +y, -y, +z, -z: face 3 has axis 3 / 2 = 1 and is odd, so it looks along -y.
Vec3 FaceDirection(int face) {
  Vec3 direction;
  direction[face / 2] = face % 2 == 0 ? 1 : -1;
  return direction;
}

/// A face's x and y are the two axes that follow its own, as "Include/Shadows.glsl" expects.
View FaceView(const Light& light, int face) {
  const Vec3 eye = light.Owner().Position();
  // Doubling an axis gives its positive face. For face 3, x is +z, y is +x and ahead is -y. Such
  // negative faces come out mirrored, which View::Perspective records.
  const glm::mat3 axes(FaceDirection((face / 2 + 1) % 3 * 2), FaceDirection((face / 2 + 2) % 3 * 2),
                       FaceDirection(face));
  const Mat4 toEye = Mat4(glm::transpose(axes)) * Compose(-eye, Quat(), Vec3(1));
  return View::Perspective(eye, toEye, Vec2(Quality::Get().ShadowZoom()), light.shadowNearPlane, light.range);
}

bool ShinesInto(const Light& light, int face) {
  // A spot of 30 degrees reaches faces up to 15 + 56 = 71 degrees off its axis. Beyond 180 the
  // cosine would rise again and wrongly rule faces out, hence the limit.
  const float widest = std::min(light.spotAngle / 2 + FaceHalfDiagonal, 180.0f);
  return light.kind == Light::Kind::Point ||
         Dot(light.Owner().Forward(), FaceDirection(face)) >= std::cos(widest * DegToRad);
}

Vec4 ShadowUniform(const Light& light, int firstLayer) {
  const float depthAtInfinity = light.range / (light.range - light.shadowNearPlane);
  const float bias = 1 + light.shadowBias / BiasDistance;
  return {firstLayer, light.shadowStrength, depthAtInfinity, -depthAtInfinity * light.shadowNearPlane * bias};
}

void PaintDepth(std::span<const DrawItem* const> items, const View& view, Painter& painter) {
  const Shader* depth = Shader::Find("Internal/Depth");
  if (!depth) return;
  painter.BeginPass(view, IVec2(Quality::Get().shadowSize));
  const Batches batches(items, view.eye);
  for (const DrawItem& batch : batches.InOrder()) {
    painter.Use(*depth, {.cull = batch.material->state.cull});
    painter.Paint(batch);
  }
}

}  // namespace

ShadowMaps::Layers::Layers() {
  const int size = Quality::Get().shadowSize;
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_DEPTH_COMPONENT16, size, size, DrawLights::MostShadows * Faces);
  SetSampling(GL_TEXTURE_2D_ARRAY, {.mipmaps = false});
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void ShadowMaps::Layers::Attach(GLenum target, int layer) const {
  glBindFramebuffer(target, framebuffer);
  glFramebufferTextureLayer(target, GL_DEPTH_ATTACHMENT, texture, 0, layer);
}

void ShadowMaps::Update(SceneLights& lights, const DrawList& list, Painter& painter) {
  ++frame;
  const std::vector<Light*> wanted = lights.WantingShadows();
  for (Light* light : wanted) {
    const int slot = SlotFor(*light, wanted);
    const std::vector<Caster> casters = FindCasters(slots[slot], list);
    for (int face = 0; face < Faces; ++face) {
      // A face that is skipped keeps its picture and stamps, so it is repainted later only if they
      // no longer match.
      if (ShinesInto(*light, face)) UpdateFace(slot, face, casters, painter);
    }
    lights.SetShadow(*light, ShadowUniform(*light, slot * Faces));
  }
  glActiveTexture(GL_TEXTURE0 + Program::ShadowMapUnit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, finalLayers.texture);
}

// Prefers the light's own slot, then an empty one, then one whose light is no longer wanted. The
// last search cannot fail, because there are never more wanted lights than slots.
int ShadowMaps::SlotFor(Light& light, const std::vector<Light*>& wanted) {
  auto slot = std::ranges::find(slots, Ref(light), &Slot::light);
  if (slot == slots.end()) slot = std::ranges::find_if(slots, [](const Slot& other) { return !other.light; });
  if (slot == slots.end()) {
    slot =
        std::ranges::find_if(slots, [&](const Slot& other) { return !std::ranges::count(wanted, other.light.Get()); });
  }
  // Keeping the slot of a known light untouched is what preserves its stamps and sightings.
  if (slot->light != Ref(light)) *slot = {.light = light};
  return static_cast<int>(slot - slots.begin());
}

std::vector<ShadowMaps::Caster> ShadowMaps::FindCasters(Slot& slot, const DrawList& list) const {
  const Vec3 position = slot.light->Owner().Position();
  const float range = slot.light->range;
  // Most of what a light finds when it gets its slot will never move.
  const int firstFrame = slot.sightings.empty() ? frame - FramesUntilStill : frame;

  std::vector<Caster> casters;
  for (const DrawItem& item : list.items) {
    if (DistanceSquared(item.bounds.ClosestPoint(position), position) > range * range) continue;
    if (!Casts(item, list.cameraPosition)) continue;
    // Only the first transform is hashed, so item.version has to change when any other copy moves.
    const std::uint64_t stamp =
        Stamp(item.mesh->Version(), item.submesh, item.transforms.front(), item.transforms.size(), item.version);
    // An existing sighting keeps its first frame. In a fresh slot at frame 100 that is 70, so
    // casters are still at once; one that turns up later at frame 100 is still from frame 130.
    Sighting& sighting = slot.sightings.try_emplace(stamp, Sighting{firstFrame}).first->second;
    sighting.lastFrame = frame;
    casters.push_back({&item, stamp, frame - sighting.firstFrame >= FramesUntilStill});
  }
  // Forgets stamps not met in this frame, so a caster that leaves and returns starts its wait
  // again.
  std::erase_if(slot.sightings, [&](const auto& entry) { return entry.second.lastFrame != frame; });
  return casters;
}

void ShadowMaps::UpdateFace(int slotIndex, int face, std::span<const Caster> casters, Painter& painter) {
  Slot& slot = slots[slotIndex];
  const View view = FaceView(*slot.light, face);
  // Including the matrix repaints the face when the light moves or its range changes.
  FaceStamps stamps{.still = Stamp(view.toClip)};
  std::vector<const DrawItem*> still;
  std::vector<const DrawItem*> moving;
  // Sums do not depend on the order of the list. A caster that comes to rest changes both sums, so
  // it moves from one picture to the other.
  for (const Caster& caster : casters) {
    if (!view.Sees(caster.item->bounds)) continue;
    (caster.still ? still : moving).push_back(caster.item);
    (caster.still ? stamps.still : stamps.moving) += caster.stamp;
  }
  const FaceStamps drawn = std::exchange(slot.faces[face], stamps);
  if (drawn == stamps) return;

  const int layer = slotIndex * Faces + face;
  const int size = Quality::Get().shadowSize;
  // glClear obeys the depth mask, so depth must be writable before it.
  Painter::ResetState();
  stillLayers.Attach(GL_FRAMEBUFFER, layer);
  if (drawn.still != stamps.still) {
    glClear(GL_DEPTH_BUFFER_BIT);
    PaintDepth(still, view, painter);
  }
  // Rebinds only the draw side. The still layer stays bound for reading, as the source of the
  // copy, which overwrites the whole face and so needs no clear before it.
  finalLayers.Attach(GL_DRAW_FRAMEBUFFER, layer);
  glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  PaintDepth(moving, view, painter);
}
