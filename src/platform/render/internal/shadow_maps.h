#pragma once

#include <array>
#include <unordered_map>

#include "platform/core/ref.h"
#include "platform/render/internal/painter.h"

/// Depth pictures of what surrounds the nearest lights, six faces to a light, redrawn only where something changed.
///
/// Each face is kept twice: once with only the casters that have been still for a while, and once with the moving ones
/// drawn over a copy of that. One rolling cube thus costs one cube, not the heap that it rolls down.
class ShadowMaps {
 public:
  /// Brings the maps of the lights that want them up to date, tells the lights, and binds the maps for shaders.
  void Update(SceneLights& lights, const DrawList& list, Painter& painter);

 private:
  static constexpr int Faces = 6;

  struct Caster {
    const DrawItem* item = nullptr;
    /// Differs whenever the caster's shadow might.
    std::uint64_t stamp = 0;
    bool still = true;
  };

  /// The sums of the stamps that a face was last drawn from.
  struct FaceStamps {
    std::uint64_t still = 0;
    std::uint64_t moving = 0;

    bool operator==(const FaceStamps&) const = default;
  };

  struct Sighting {
    int firstFrame = 0;
    int lastFrame = 0;
  };

  struct Slot {
    Ref<Light> light;
    std::array<FaceStamps, Faces> faces;
    /// By stamp.
    std::unordered_map<std::uint64_t, Sighting> sightings;
  };

  /// Layers of depth and a framebuffer to reach them with.
  struct Layers {
    Layers();
    void Attach(GLenum target, int layer) const;

    GlObject texture{GlObject::Kind::Texture};
    GlObject framebuffer{GlObject::Kind::Framebuffer};
  };

  int SlotFor(Light& light, const std::vector<Light*>& wanted);
  std::vector<Caster> FindCasters(Slot& slot, const DrawList& list) const;
  void UpdateFace(int slotIndex, int face, std::span<const Caster> casters, Painter& painter);

  std::array<Slot, DrawLights::MostShadows> slots;
  Layers stillLayers;
  Layers finalLayers;
  int frame = 0;
};
