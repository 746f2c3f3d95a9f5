#pragma once

#include <vector>

#include "platform/scene/component.h"

class MeshRenderer;
class Valuable;

/// Makes a loose treasure glow through the debris that covers it.
class TreasureGlimpse final : public Component {
 public:
  /// Adds one to the treasure's node, unless it has one.
  static void Attach(Valuable& treasure);

  explicit TreasureGlimpse(const Valuable& glimpsed) : treasure(glimpsed) {}

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool HiddenByDebrisAlone() const;

  const Valuable& treasure;
  std::vector<Ref<MeshRenderer>> glows;
  bool covered = false;
  double nextTest = 0;
  /// Keeps the glow on for a moment after the treasure is uncovered, 0..1.
  float linger = 0;
};
