#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "player/fists/punch_rig.h"

/// On the camera: holds a charge, shows a ghost of it where it would stick, and places it.
class PlaceTool final : public Component {
 public:
  /// Of the charge in view.
  static constexpr float HeldScale = 0.75f;
  static inline Ref<PlaceTool> I;

  static constexpr bool IsPlaceTool(PunchRig::Tool tool) {
    return tool == PunchRig::Tool::Dynamite || tool == PunchRig::Tool::C4;
  }

  /// Any tool but a charge puts this one away.
  void SetEquipped(PunchRig::Tool newTool);
  /// A press of the touch button would place a charge now.
  bool TouchCanPlace() const { return touchCanPlace; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

  Node& BuildModel(const std::string& role) const;
  /// A hand that holds the charge in view, where the game has one.
  void AddHand(Node& charge) const;
  void SwayHeld();
  /// Returns whether the charge would stick there.
  bool MoveGhost(bool visible);
  void Place();

  PunchRig::Tool tool = PunchRig::Tool::Hands;
  Ref<Node> held;
  Ref<Node> ghost;
  MaterialPtr ghostMat;
  double nextUse = 0;
  bool touchCanPlace = false;
};
