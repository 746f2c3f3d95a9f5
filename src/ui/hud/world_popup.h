#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

class WorldText;

/// Short texts in the world that pop in, rise and fade, on game time.
class WorldPopup final : public Component {
 public:
  /// "+$value" in gold, the larger the more it is.
  static void Money(Vec3 position, int value, float scale = 1);
  static void Text(Vec3 position, std::string words, float scale = 1);

 private:
  struct Motion {
    float life;
    /// In metres.
    float rise;
  };

  /// Free while its text's node is inactive.
  struct Item {
    void Pose() const;

    WorldText* text;
    Motion motion;
    Vec3 start;
    float scale;
    float age = 0;
  };

  void OnUpdate() override;

  static WorldPopup& Instance();
  /// The caller styles the text.
  WorldText& Spawn(Vec3 position, std::string words, float scale, Motion motion);
  Item& FreeItem();
  Vec3 NextSpread();

  static inline Ref<WorldPopup> instance;

  std::vector<Item> items;
  std::size_t moneyTurn = 0;
};
