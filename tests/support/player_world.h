#pragma once

#include "player/fists/punch_rig.h"
#include "player/player_controller.h"
#include "player/treasure/valuable.h"
#include "support/bare_world.h"

/// The player with every tool, and the shredder, in a cell of plain rock: no rooms, no finds and no screens.
struct PlayerWorld : BareWorld {
  /// An arm's length from the north wall.
  static inline const Vec3 AtNorthWall{0.0625f, 0.02f, 1.8f};

  explicit PlayerWorld(double framesPerSecond = 60, bool touch = false);

  PunchRig& Rig() const { return *PunchRig::I; }
  Node& Eye() const { return Rig().Owner(); }
  Vec3 Feet() const { return body->Owner().Position(); }

  /// Puts the player there, facing north.
  void StandAt(Vec3 feet);
  /// Turns the view with the mouse.
  void LookAt(Vec3 point);

  /// Holds a key or a button down for this much real time.
  template <class Button>
  void Hold(Button button, double seconds) {
    harness.Press(button);
    harness.Run(seconds);
    harness.Release(button);
    harness.Step();
  }

  /// Loose, and outside the machines.
  int CubesLying() const;
  Valuable& DropTreasure(Vec3 position) const;

  Ref<PlayerController> body;
};
