/*
 * Keeps the rooms in one vector where a room's id is its index, so lookup by id is a range check.
 * Both flags are set before their events are raised, so subscribers see the new state and each
 * event comes once per room unless Restore resets a flag.
 */
#include "world/building/rooms.h"

#include <algorithm>
#include <vector>

namespace Rooms {
namespace {

std::vector<Room> list;

}  // namespace

Event<const Room&> Opened;
Event<const Room&> Found;

std::span<const Room> All() { return list; }

Room& Add(std::string templateId, const Bounds& interior) {
  return list.emplace_back(Room{static_cast<int>(list.size()), std::move(templateId), interior});
}

Room* Get(int id) { return id >= 0 && id < std::ssize(list) ? &list[id] : nullptr; }

Room* At(Vec3 point) {
  const auto found = std::ranges::find_if(list, [&](const Room& room) { return room.interior.Contains(point); });
  return found == list.end() ? nullptr : &*found;
}

bool IsOpen(int id) {
  const Room* room = Get(id);
  return !room || room->open;
}

void Open(int id) {
  if (IsOpen(id)) return;
  list[id].open = true;
  Opened.Raise(list[id]);
}

void Tick(Vec3 player) {
  Room* room = At(player);
  if (!room || room->found) return;
  room->found = true;
  // Raises Opened ahead of Found. The room is used again afterwards, so a subscriber to Opened
  // must not add or clear rooms.
  Open(room->id);
  Found.Raise(*room);
}

void Restore(int id, bool open, bool found) {
  if (Room* room = Get(id)) {
    room->open = open;
    room->found = found;
  }
}

void Clear() { list.clear(); }

void ResetStatics() {
  Clear();
  Opened.Clear();
  Found.Clear();
}

}  // namespace Rooms
