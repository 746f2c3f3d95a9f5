#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/bounds.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "player/treasure/treasure_flight.h"

class MeshRenderer;
class RigidBody;
class VoxelWall;

/// A treasure: buried, flying to the hand, carried or loose. Its model lies below its node, whose origin is the
/// model's bottom centre. Call `Bury` or `Loose` once the model is there.
class Valuable final : public Component {
 public:
  /// Every running treasure. Copy the list before destroying any.
  static inline std::vector<Valuable*> All;
  /// The air around buried things, which the map keeps secret. The world builder empties it.
  static inline std::vector<Bounds> Pockets;
  /// A buried treasure has come free.
  static inline Event<Valuable&> Found;

  /// How many are in flight.
  static int Flying();
  static void ResetStatics();

  /// Binds the treasure to the pocket carved for it, given by its least and greatest cell.
  void Bury(VoxelWall& pocketWall, IVec3 minCell, IVec3 maxCell, Vec3 modelSize);
  void Loose(Vec3 modelSize);

  // For the heap.
  void PickUp();
  void Throw(Vec3 from, Vec3 velocity);

  // For loading a save, after the world has been rebuilt.
  void RestoreLoose(Vec3 position, Quat rotation);
  void RestoreCarried();

  Vec3 Size() const { return size; }
  bool Buried() const { return buried; }
  bool Held() const { return held; }
  bool InFlight() const { return flight.has_value(); }
  bool CanPickUp() const { return !buried && !held && !flight; }
  Collider* Body() const { return collider; }

  /// Switches the model's renderers.
  void SetShown(bool on);

  /// The kind's title, which is the key of its name.
  std::string title;
  int value = 0;
  /// Empty for a treasure that is no part of the world's definition.
  std::string saveId;

 private:
  /// Both corners are inside.
  struct Cells {
    IVec3 min;
    IVec3 max;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void Embody(Vec3 modelSize, bool kinematic);
  void SetPhysical(bool on);
  void SetModelShadows(bool on);
  void WatchRock();
  void RevealIfBreached();
  void Unbury();
  void Free();
  void PushOut();
  void Fly();
  /// Drops loose when the heap has no room.
  void JoinHeap(const Node& eye, bool quiet);

  Vec3 size;
  bool buried = true;
  bool held = false;
  std::optional<TreasureFlight> flight;
  Collider* collider = nullptr;
  RigidBody* rb = nullptr;
  /// Those of the model, without the glimpse's.
  std::vector<Ref<MeshRenderer>> own;

  Ref<VoxelWall> wall;
  Cells pocket;
  bool shown = true;
  double nextCheck = 0;
};
