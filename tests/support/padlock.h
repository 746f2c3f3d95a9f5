#pragma once

#include <string>

#include "platform/scene/component.h"
#include "world/dressing/combination_lock.h"

/// A lock for the dial to open, without a door around it.
struct Padlock final : Component, ICombinationLock {
  std::string Code() const override { return code; }
  std::string DialTitle() const override { return "Padlock"; }
  bool IsOpen() const override { return open; }
  void Unlock() override { open = true; }
  Ref<Referable> Lifetime() override { return this; }

  std::string code = "90-01-99";
  bool open = false;
};
