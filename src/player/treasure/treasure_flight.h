#pragma once

#include "platform/core/math.h"

class Camera;
class Node;

/// A freed treasure's way from the rock to the edge of the view, where it is shown off, and on into the hand.
class TreasureFlight {
 public:
  enum class Stage { ToView, Shown, ToHand, Arrived };

  /// `slot` counts the treasures already in flight: each is shown above the last.
  TreasureFlight(const Node& treasure, Vec3 size, const Camera& camera, int slot);

  /// Poses the treasure for this frame.
  void Advance(Node& treasure, const Camera& camera);
  Stage CurrentStage() const { return stage; }

 private:
  /// Spends the frame on the present stage, and returns how much of that is done.
  float Spend(float stageSeconds, Stage next);

  Stage stage = Stage::ToView;
  /// Through the stage, 0..1.
  float progress = 0;
  float toViewSeconds;
  Vec3 showViewport;
  Vec3 fromPosition;
  Quat fromRotation;
  float fromScale;
  float showScale;
};
