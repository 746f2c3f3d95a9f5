#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/internal/view.h"

class Light;

/// The light on one draw, laid out as "Include/Lighting.glsl" reads it.
struct DrawLights {
  /// A point or spot light. All zero, it is dark.
  struct Lamp {
    Vec4 place;
    Vec4 color;
    Vec4 cone;

    bool operator==(const Lamp&) const = default;
  };

  static constexpr int MostLamps = 4;
  static constexpr int MostShadows = 2;

  Vec3 ambient;
  Vec3 sunColor;
  Vec3 towardsSun;
  /// Those with shadows come first.
  std::array<Lamp, MostLamps> lamps;
  std::array<Vec4, MostShadows> shadows;
  int shadowCount = 0;

  bool operator==(const DrawLights&) const = default;
};

/// The lights that reach into a view, nearest first. Every draw takes the first few that touch it, so that neighbours
/// agree on the lights that matter.
class SceneLights {
 public:
  explicit SceneLights(const View& view);

  /// The few whose shadows are worth drawing.
  std::vector<Light*> WantingShadows() const;
  void SetShadow(const Light& light, Vec4 shadow);

  DrawLights For(const DrawItem& item) const;

 private:
  struct Source {
    Light* light = nullptr;
    /// From the eye to where its light ends; negative inside.
    float gap = 0;
    DrawLights::Lamp lamp;
    std::optional<Vec4> shadow;
  };

  DrawLights everywhere;
  std::vector<Source> sources;
};
