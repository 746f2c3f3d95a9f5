#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/render/model.h"
#include "platform/scene/component.h"
#include "player/vacuum/blower.h"
#include "player/vacuum/suction.h"
#include "player/vacuum/vacuum_state.h"

class SoundSource;
class SuctionCone;
class TankGauge;
class VacuumGun;

/// On the camera: the gun that sucks debris into a tank and blows it out again. It runs only while it is equipped.
class Vacuum final : public Component {
 public:
  /// Where a gun's material is null, its model keeps its own.
  struct Parts {
    /// For a scene without level models.
    ModelPtr gunModel;
    MaterialPtr gunMaterial;
    /// One for each level of capacity.
    std::vector<ModelPtr> levelModels;
    std::vector<MaterialPtr> levelMaterials;
    MaterialPtr streakMaterial;
    MaterialPtr coneMaterial;
    SoundClipPtr loopClip;
  };

  /// The look of a gun's tank gauge.
  struct GaugeStyle {
    /// The gauge's edge on the HUD.
    float size;
    Color bezel;
    Color edge;
    /// Of the LEDs and the lettering.
    Color lit;
    int leds;
    bool square;
  };

  static constexpr int ModelCount = 6;
  /// The gun's place in the camera's space, and the turn that points its barrel at the aim. The arm follows both.
  static inline const Vec3 RigPos{0.16f, -0.35f, 0.345f};
  static inline Quat AimFix;

  /// One for each gun.
  static const std::array<GaugeStyle, ModelCount> Gauges;

  static inline Ref<Vacuum> I;
  /// With the new gun's index.
  static inline Event<int> ModelChanged;

  static constexpr int ModelFor(int capacityLevel) { return std::clamp(capacityLevel, 0, ModelCount - 1); }
  /// The present gun's icon, below "Icons/".
  static std::string IconName();

  explicit Vacuum(Parts vacuumParts);
  ~Vacuum() override;

  void SetEquipped(bool on);
  void SetStats(float newRange, int newCapacity);
  void SetModel(int capacityLevel);
  int Model() const { return std::max(model, 0); }
  const GaugeStyle& Gauge() const { return Gauges[Model()]; }

  /// The rock tier of each cube in the tank. The last one leaves first.
  std::vector<int>& StoredTiers() { return state.storedTiers; }
  int Stored() const { return state.Stored(); }
  bool Full() const { return state.Full(); }
  /// Cubes sucked in since the scene began.
  int Collected() const { return suction.Collected(); }

  /// Where each hand would hold the gun.
  Node& GripRight() const;
  Node& GripLeft() const;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  void SpinMotor();
  void ShakeHand() const;

  Parts parts;
  VacuumState state;
  /// -1 until a level's gun is built.
  int model = -1;
  Suction suction;
  Blower blower;
  std::unique_ptr<VacuumGun> gun;
  std::unique_ptr<SuctionCone> cone;
  /// Empty until there is a HUD to put it on.
  Ref<TankGauge> gauge;
  SoundSource* loop = nullptr;
};
