#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bounds.h"

/// The shape and the furnishings of a hidden room, in the frame of its `WallSpot`.
struct RoomTemplate {
  /// Rooms are drawn up small, and stretched by these across and into the rock.
  static constexpr float Wide = 1.5f;
  static constexpr float Deep = 1.3f;
  /// The heights that things stand on.
  static constexpr float BenchTop = 0.714f;
  static constexpr float CrateTop = 0.503f;

  /// Rock cells to hollow out, both corners included.
  struct Hollow {
    bool Contains(IVec3 cell) const { return glm::clamp(cell, min, max) == cell; }

    IVec3 min;
    IVec3 max;
  };

  struct Anchor {
    /// What `RoomProps::Spawn` puts here.
    std::string kind;
    Vec3 pos;
    float yaw = 0;
  };

  /// Null for an unknown id.
  static const RoomTemplate* Get(std::string_view id);
  static std::span<const RoomTemplate> All();

  /// Around all the boxes, in metres.
  Bounds LocalBounds() const;
  bool Contains(IVec3 cell) const;

  std::string id;
  std::string title;
  std::vector<Hollow> boxes;
  std::vector<Anchor> anchors;
  float deep = Deep;
};
