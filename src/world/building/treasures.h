#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/model.h"
#include "platform/scene/component.h"
#include "world/definition/wall_spot.h"

class Valuable;

/// The scene's kinds of treasure, and the making of one.
class Treasures final : public Component {
 public:
  struct Kind {
    std::string title;
    int value = 0;
    ModelPtr model;
    /// Null keeps the model's own.
    MaterialPtr material = {};
    /// The width that the model is fitted to. Pockets, and so saves, depend on it.
    float size = 0;
  };

  static inline Ref<Treasures> I;

  /// The title in the player's language.
  static std::string Name(std::string_view title);
  /// Carves a pocket at the spot and lays the treasure in it. Null, with a warning, when no one wall holds the pocket.
  static Valuable* Bury(const Kind& kind, const WallSpot& spot);
  static Valuable* PlaceLoose(const Kind& kind, Vec3 position, Quat rotation);

  /// Null, with a warning, for an unknown title.
  const Kind* Find(std::string_view title) const;

  void OnCreate() override { I = this; }

  std::vector<Kind> kinds;
};
