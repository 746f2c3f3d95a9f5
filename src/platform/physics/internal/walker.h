#pragma once

#include <optional>
#include <span>

#include "platform/physics/character_controller.h"
#include "platform/physics/internal/oriented_box.h"

/// One move of an upright capsule among boxes. Being a small value, it tries a way out by copying itself.
class Walker {
 public:
  /// The capsule includes the skin.
  Walker(std::span<const OrientedBox> nearby, const Capsule& start, float highestStep, bool onGround)
      : obstacles(nearby), capsule(start), stepHeight(highestStep), grounded(onGround) {}

  /// How far beyond its displacement it feels for a way to the side.
  static constexpr float Lookahead = 0.42f;

  void Move(Vec3 displacement);

  /// From the start.
  Vec3 Travelled() const { return travelled; }
  CharacterController::Touches Touched() const { return touches; }

 private:
  struct Stop {
    Impact impact;
    bool walkable = false;
  };

  void LeaveOverlaps();
  void Stride(Vec3 displacement);
  /// The same stride made over an obstacle, unless that ends on something too high or too steep.
  std::optional<Walker> SteppedUp(Vec3 level, float drop) const;
  /// The same stride made sideways, where that leads round a bump on a wall.
  std::optional<Walker> SteppedAside(Vec3 level) const;
  /// These return whether something was in the way.
  bool Slide(Vec3 level);
  bool Rise(float height);
  /// Returns the ground that it lands on.
  std::optional<Stop> Fall(float height);
  /// Straight on until something stops it.
  std::optional<Stop> Advance(Vec3 path);
  Gap NarrowestGap() const;
  float LeadOver(const Walker& other, Vec3 level) const { return Dot(travelled - other.travelled, Normalized(level)); }
  Capsule Here() const { return capsule.Moved(travelled); }

  std::span<const OrientedBox> obstacles;
  Capsule capsule;
  float stepHeight;
  bool grounded;
  Vec3 travelled;
  CharacterController::Touches touches;
};
