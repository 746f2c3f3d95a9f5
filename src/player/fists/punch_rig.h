#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/event.h"
#include "platform/render/model.h"
#include "platform/scene/component.h"
#include "player/fists/charge_effects.h"
#include "player/fists/hit_stop.h"
#include "player/fists/punch_charge.h"
#include "player/fists/rock_striker.h"

class AimHighlight;
class AnimatedHand;
class CameraShake;
class PlayerController;
class Vacuum;
class VoxelWall;

/// On the camera: the tool in the player's hands, the two arms, and the punches that they throw.
class PunchRig final : public Component {
 public:
  /// Saves store these numbers.
  enum class Tool { Hands = 0, Vacuum = 1, Dynamite = 2, Treasure = 4, C4 = 5 };

  /// Of the toolbar.
  static constexpr std::array Order{Tool::Hands, Tool::Vacuum, Tool::Dynamite, Tool::C4, Tool::Treasure};
  static constexpr float Reach = 2.25f;
  /// After whatever shows through rock and debris, which therefore never shows through the arms.
  static constexpr int HandsQueue = 2460;
  /// The charge at which a release is perfect, both ends included.
  static constexpr float GreenFrom = PunchCharge::GreenFrom;
  static constexpr float GreenTo = PunchCharge::GreenTo;

  static inline Ref<PunchRig> I;
  /// A punch has struck a cell of rock.
  static inline Event<const PunchResult&> Landed;
  /// A charged punch is on its way.
  static inline Event<> ChargedThrown;

  // For a debugger: a factor on the arms' speed, and a charge button that is held.
  static inline float DebugSpeed = 1;
  static inline bool DebugCharge = false;

  /// Whether the tool can be taken in hand now.
  static bool Has(Tool tool);
  /// The toolbar's slots.
  static std::vector<Tool> Owned();
  static constexpr bool InGreen(float value) { return PunchCharge::InGreen(value); }

  PunchRig();
  ~PunchRig() override;

  Tool Current() const { return current; }
  /// Does nothing for a tool that the player lacks.
  void Equip(Tool tool);
  bool CanCycleTouch() const { return Cycle(1) != current; }
  bool AutoPunch() const { return autoPunch; }
  void DebugPunch(bool rightHand) { TryPunch(rightHand, {}); }

  bool Charging() const { return charge.Charging(); }
  /// 0..1, and 0 while not charging.
  float Charge() const { return charge.Charge(); }
  /// Real seconds until the next charged punch, and the whole length of that wait.
  float CooldownLeft() const { return charge.CooldownLeft(); }
  float CooldownTotal() const { return charge.CooldownTotal(); }

  /// Null until the rig has started.
  AnimatedHand* Right() const { return right.get(); }
  AnimatedHand* Left() const { return left.get(); }
  /// Where the highlight is. The wall is null while it is hidden.
  VoxelWall* AimWall() const;
  IVec3 AimVoxel() const { return aimVoxel; }

  Event<Tool> ToolChanged;

  /// Real seconds from one punch to the next.
  float punchInterval = 0.5f;
  float damage = 1;
  /// The longest that a plain punch stops the clock.
  float hitStop = 0.035f;

  // Read when the rig starts. Without a material the arms keep their own.
  ModelPtr rightHandModel;
  ModelPtr leftHandModel;
  MaterialPtr armMaterial;
  // The rig works without any of these.
  Ref<CameraShake> shake;
  Ref<PlayerController> body;
  Ref<AimHighlight> highlight;
  Ref<Vacuum> vacuum;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

  void SelectTool(bool live);
  /// The next tool that the player has, one step forward or back.
  Tool Cycle(int by) const;
  void ShowArms();

  void UpdateCharge(bool fistsLive);
  void ToggleAutoPunchOnDoubleClick();
  void PunchIfAsked(bool fistsLive);
  void ChargedPunch(float reached);
  /// Throws the first arm, or the other when the first is busy, if the view is on something to punch.
  void TryPunch(bool rightFirst, Swing swing);
  void Impact(const Swing& swing);
  /// Strikes whatever the fist has reached, and stops the clock for a moment.
  void OnImpact(const PunchAim& aim, const Swing& swing);
  PunchResult StrikeRock(const PunchAim& aim, const Swing& swing);
  void DigCrater(const Crater& crater, const PunchAim& aim);
  void Shake(float amount) const;

  void UpdateHighlight();
  void TickArms();

  std::unique_ptr<AnimatedHand> right;
  std::unique_ptr<AnimatedHand> left;
  Tool current = Tool::Hands;
  /// A new tool does nothing until the button has been let go.
  bool waitRelease = false;
  bool autoPunch = false;
  bool nextRight = true;
  // In real time.
  double lastPunch = -1;
  std::optional<double> lastClick;
  float bobPhase = 0;
  Ref<VoxelWall> aimWall;
  IVec3 aimVoxel;

  PunchCharge charge;
  ChargeEffects effects;
  /// Dug by the next fist that arrives.
  std::optional<Crater> pendingCrater;
  RockStriker striker;
  HitStop clock;
};
