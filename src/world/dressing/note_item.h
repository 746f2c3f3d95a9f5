#pragma once

#include "player/interactable.h"

struct NoteDef;

/// A note that lies in the world. It cannot be read through a crack: only once its room is found.
class NoteItem final : public Interactable {
 public:
  std::optional<std::string> Verb() const override;
  void Interact() override;

  /// Belongs to the world's definition. May be null.
  const NoteDef* note = nullptr;
  /// -1 for none.
  int room = -1;
};
