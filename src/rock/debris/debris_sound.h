#pragma once

#include "platform/scene/component.h"

class RigidBody;

/// Clacks when its cube hits something, and tells the pool of the blow.
class DebrisSound final : public Component {
 public:
  explicit DebrisSound(RigidBody& cubeBody) : body(cubeBody) {}

  void OnContact(const Contact& contact) override;

 private:
  RigidBody& body;
};
