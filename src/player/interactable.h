#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"

/// A thing that the player uses by looking at one of its colliders and pressing the interact button.
class Interactable : public Component {
 public:
  /// The prompt's word, already localised. Nothing while the thing cannot be used.
  virtual std::optional<std::string> Verb() const = 0;
  virtual void Interact() = 0;
};
