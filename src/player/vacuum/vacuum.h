#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"

/// On the camera: the gun that sucks debris into a tank and blows it out again.
class Vacuum final : public Component {
 public:
  static inline Ref<Vacuum> I;
  /// With the new gun's index.
  static inline Event<int> ModelChanged;

  static constexpr int ModelFor(int capacityLevel) { return std::clamp(capacityLevel, 0, 5); }
  /// The present gun's icon, below "Icons/".
  static std::string IconName();

  void SetEquipped(bool on);
  void SetStats(float newRange, int newCapacity);
  void SetModel(int capacityLevel);
  int Model() const { return std::max(model, 0); }

  /// The rock tier of each cube in the tank. The last one leaves first.
  std::vector<int>& StoredTiers() { return storedTiers; }
  int Stored() const { return static_cast<int>(storedTiers.size()); }
  bool Full() const { return Stored() >= capacity; }

 private:
  std::vector<int> storedTiers;
  int capacity = 60;
  int model = -1;
};
