#pragma once

#include <optional>
#include <string>

#include "platform/render/material.h"
#include "player/interactable.h"
#include "world/dressing/combination_lock.h"

class Light;

/// The way out. Its node stands in the middle of the threshold and faces the cell.
class ExitDoor final : public Interactable, public ICombinationLock {
 public:
  /// The run's flag for a door that has been opened.
  static constexpr const char* EscapedFlag = "escaped";

  /// Builds what lies behind the door. Turning `doorLeaf`, which may be null, swings it.
  void Setup(std::string combination, Node* doorLeaf);
  /// Shows the door open and lit, without ceremony, if the player has already escaped.
  void RestoreState();
  /// Compiles the shader of the view beyond the door.
  static void PrepareView();

  std::optional<std::string> Verb() const override;
  void Interact() override;

  std::string Code() const override { return code; }
  std::string DialTitle() const override;
  bool IsOpen() const override { return open; }
  void Unlock() override;
  Ref<Referable> Lifetime() override { return this; }

  void OnUpdate() override;

 private:
  Routine StepBack();
  Routine Escape();
  void Daylight();
  void Apply();
  void NoPush();
  void ClearSwing();

  std::string code;
  Ref<Node> leaf;
  Quat shut;
  float angle = 0;
  float target = 0;
  Ref<Light> day;
  /// Of the view outside.
  MaterialPtr glow;
  bool open = false;
};
