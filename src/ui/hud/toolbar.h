#pragma once

#include <array>
#include <optional>

#include "player/fists/punch_rig.h"

class Image;
class Label;
class UiRect;

/// A photograph of each tool that the player has, along the HUD's bottom edge.
class Toolbar {
 public:
  explicit Toolbar(UiRect& canvas);

  void Update(const PunchRig& rig);

 private:
  static constexpr std::size_t Slots = PunchRig::Order.size();

  /// All that the toolbar's look depends on.
  struct Signature {
    static Signature Of(const PunchRig& rig);
    int Owned() const;
    bool operator==(const Signature&) const = default;

    PunchRig::Tool current;
    int vacuumModel;
    /// In the toolbar's order.
    std::array<bool, Slots> has = {};
    std::array<std::optional<int>, Slots> stock = {};
  };

  struct Slot {
    void Build(UiRect& canvas, std::size_t index);
    /// `place` counts the owned tools from 0.
    void Arrange(int place, int owned, bool current) const;

    UiRect* root = nullptr;
    Image* mark = nullptr;
    Image* photo = nullptr;
    Image* icon = nullptr;
    Label* key = nullptr;
    Label* count = nullptr;
  };

  void Refresh(const Signature& now);

  std::array<Slot, Slots> slots;
  std::optional<Signature> shown;
};
