/*
 * Lends box colliders to slots and keeps the returned ones switched off for reuse. Give and Take
 * change boxOf and slotOf together, so that each stays the inverse of the other.
 */
#include "rock/debris/pile_boxes.h"

#include <utility>

#include "platform/scene/node.h"
#include "rock/game_layers.h"

PileBoxes::PileBoxes(Node& parent) : root(parent.AddChild("PileColliders")) {}

void PileBoxes::Give(int slot, const CubePose& cube) {
  if (slot >= std::ssize(boxOf)) boxOf.resize(slot + 1);
  if (boxOf[slot]) return;

  BoxCollider& box = Spare();
  // Placed before it is switched on, so that a reused box never acts at its former place.
  box.Owner().SetPose(cube.position, cube.rotation);
  box.Owner().SetLocalScale(cube.scale);
  box.Owner().SetActive(true);
  boxOf[slot] = &box;
  slotOf[&box] = slot;
}

void PileBoxes::Take(int slot) {
  if (slot >= std::ssize(boxOf) || !boxOf[slot]) return;
  // Clearing the entry makes a second Take for the same slot do nothing.
  BoxCollider* box = std::exchange(boxOf[slot], nullptr);
  box->Owner().SetActive(false);
  slotOf.erase(box);
  spares.push_back(box);
}

void PileBoxes::TakeAll() {
  for (int slot = 0; slot < std::ssize(boxOf); ++slot) Take(slot);
}

std::optional<int> PileBoxes::SlotOf(const Collider& collider) const {
  const auto found = slotOf.find(&collider);
  return found == slotOf.end() ? std::nullopt : std::optional(found->second);
}

BoxCollider& PileBoxes::Spare() {
  if (!spares.empty()) {
    BoxCollider* spare = spares.back();
    spares.pop_back();
    return *spare;
  }
  Node& node = root.AddChild("PileBox");
  // A new box starts switched off like a spare one, and Give switches it on.
  node.SetActive(false);
  node.SetLayer(GameLayer::PileBox);
  auto& box = node.Add<BoxCollider>();
  box.SetMaterial(DebrisSurface);
  return box;
}
