#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene/component.h"

class DrawList;

/// A component with something to show while it runs.
class Visual : public PlatformComponent {
 public:
  static const std::vector<Visual*>& AllRunning();

  /// After every update, and only in frames that are drawn. Must not change the scene.
  virtual void OnDraw(DrawList& list) = 0;

 private:
  void OnEnable() final;
  void OnDisable() final;

  std::size_t place = 0;
};
