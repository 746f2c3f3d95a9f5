#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

class MeshRenderer;
class NoteItem;

/// A pulsing outline round an unread note, while its room is found and no rock hides it.
class NoteBeacon final : public Component {
 public:
  static void Attach(NoteItem& note, int room);

  NoteBeacon(NoteItem& item, int roomId);

  void OnStart() override;
  void OnUpdate() override;

 private:
  void AddPart(const MaterialPtr& material, Vec3 position, Vec3 scale);
  bool Visible() const;
  void Remove();

  Ref<NoteItem> note;
  int room;
  std::vector<MeshRenderer*> parts;
  bool shown = false;
  /// The game time of the next look.
  double next = 0;
};
