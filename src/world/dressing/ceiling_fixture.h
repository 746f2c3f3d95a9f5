#pragma once

#include "platform/scene/component.h"

/// Turns its node's light into a lamp that shines down from a fluorescent fitting.
class CeilingFixture final : public Component {
 public:
  void OnStart() override;

  /// The height of the ceiling's underside.
  float ceiling = 3;
};
