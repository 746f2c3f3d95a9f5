#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/event.h"
#include "platform/render/model.h"
#include "platform/scene/component.h"

class AimHighlight;
class AnimatedHand;
class CameraShake;
class DebrisPool;
class PlayerController;
class Vacuum;
class VoxelWall;
struct PunchResult;

/// On the camera: the tool in the player's hands, the two arms, and the punches that they throw.
class PunchRig final : public Component {
 public:
  /// Saves store these numbers.
  enum class Tool { Hands = 0, Vacuum = 1, Dynamite = 2, Treasure = 4, C4 = 5 };

  /// Of the toolbar.
  static constexpr std::array Order{Tool::Hands, Tool::Vacuum, Tool::Dynamite, Tool::C4, Tool::Treasure};
  static constexpr float Reach = 2.25f;
  /// The charge at which a release is perfect, both ends included.
  static constexpr float GreenFrom = 0.78f;
  static constexpr float GreenTo = 0.9f;

  static inline Ref<PunchRig> I;
  /// A punch has struck a cell of rock.
  static inline Event<const PunchResult&> Landed;
  /// A charged punch is on its way.
  static inline Event<> ChargedThrown;

  /// Whether the tool can be taken in hand now.
  static bool Has(Tool tool);
  /// The toolbar's slots.
  static std::vector<Tool> Owned();
  static constexpr bool InGreen(float charge) { return charge >= GreenFrom && charge <= GreenTo; }

  PunchRig();
  ~PunchRig() override;

  Tool Current() const { return current; }
  /// Does nothing for a tool that the player lacks.
  void Equip(Tool tool);
  bool CanCycleTouch() const;
  bool AutoPunch() const { return autoPunch; }

  bool Charging() const;
  /// 0..1, and 0 while not charging.
  float Charge() const;
  /// Real seconds until the next charged punch, and the whole length of that wait.
  float CooldownLeft() const;
  float CooldownTotal() const;

  Event<Tool> ToolChanged;

  /// Real seconds from one punch to the next.
  float punchInterval = 0.5f;
  float damage = 1;
  Ref<CameraShake> shake;

 private:
  Tool current = Tool::Hands;
  bool autoPunch = false;
};
