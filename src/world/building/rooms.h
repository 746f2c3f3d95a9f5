#pragma once

#include <span>
#include <string>

#include "platform/core/bounds.h"
#include "platform/core/event.h"

class Node;

/// The hidden rooms of the world that is built. A pointer to a room lasts until the next `Add` or `Clear`.
namespace Rooms {

struct Room {
  /// Its index, here and in the world's definition.
  int id = 0;
  std::string templateId;
  Bounds interior;
  /// Its lining is broken, or the player has walked in.
  bool open = false;
  /// The player has stood inside.
  bool found = false;
  /// The root of its furnishings.
  Ref<Node> props = {};
};

extern Event<const Room&> Opened;
extern Event<const Room&> Found;

std::span<const Room> All();
Room& Add(std::string templateId, const Bounds& interior);
/// Null for an id outside the registry.
Room* Get(int id);
/// The first room that holds the point, or null.
Room* At(Vec3 point);
/// Also true for an id outside the registry.
bool IsOpen(int id);

void Open(int id);
/// Marks the room that the player is in as found, opening it first if need be.
void Tick(Vec3 player);
/// Sets the flags from a save, and tells nobody.
void Restore(int id, bool open, bool found);

/// Forgets the rooms but not the subscribers.
void Clear();
void ResetStatics();

}  // namespace Rooms
