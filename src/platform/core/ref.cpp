/*
 * Gives each live object a slot and generation; freeing the slot raises the generation, which
 * empties old references.
 */
#include "platform/core/ref.h"

namespace {

std::vector<std::uint32_t>& freeSlots = *new std::vector<std::uint32_t>;

}  // namespace

std::vector<Referable::Slot>& Referable::slots = *new std::vector<Slot>;

Referable::Referable() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
    slots.emplace_back();
  }
  index = freeSlots.back();
  freeSlots.pop_back();
  slots[index].target = this;
  generation = slots[index].generation;
}

void Referable::EmptyRefs() {
  // The destructor calls this too, and a slot must not be listed as free twice.
  if (!Alive()) return;
  slots[index] = {nullptr, generation + 1};
  freeSlots.push_back(index);
}
