#pragma once

#include <optional>

#include "platform/particles/curves.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/layers.h"

/// Where particles are born and which way they leave, in the node's space.
struct EmitterShape {
  enum class Kind { Point, Sphere, Box, ConeBase, ConeVolume };

  Kind kind = Kind::Point;
  float radius = 0;
  /// A cone opens along z by this half-angle.
  float angle = 0;
  float length = 0;
  Vec3 boxSize{1};
  Quat rotation;
};

struct ParticleNoise {
  float strength = 0;
  float frequency = 1;
  float scrollSpeed = 0;
};

struct ParticleCollision {
  LayerBits layers = AllLayers;
  Spread bounce;
  /// The share of speed lost in a hit.
  Spread dampen;
  /// The share of the whole lifetime lost in a hit.
  float lifetimeLoss = 0;
  float radiusScale = 1;
};

/// Draws a particle as a streak along its motion, `lengthScale` times its size plus `velocityScale` times its speed
/// long.
struct ParticleStretch {
  float velocityScale = 0;
  float lengthScale = 1;
};

/// Curves and gradients run over a particle's life, 0 to 1.
struct ParticleSettings {
  int capacity = 1000;
  /// Otherwise particles live in the node's space and move with it.
  bool worldSpace = true;
  /// Particles a second while the system plays.
  Spread rate;
  /// Starts to play as if it had been running for a lifetime.
  bool prewarm = false;
  EmitterShape shape;

  Spread lifetime = 1;
  Spread speed;
  Spread size = 1;
  Color color = Colors::White;
  /// When set, each particle starts somewhere between `color` and this.
  std::optional<Color> otherColor;
  /// Radians, and radians a second: about all three axes for meshes, else about the line of sight.
  Spread rotation;
  Spread spin;

  /// A multiple of the world's gravity.
  float gravity = 0;
  float drag = 0;
  /// Added speed away from the node's origin, and added radians a second about its z axis.
  float radialSpeed = 0;
  float orbitSpeed = 0;
  Curve speedOverLife;
  Curve sizeOverLife;
  Gradient colorOverLife;
  std::optional<ParticleNoise> noise;
  std::optional<ParticleCollision> collision;

  MaterialPtr material;
  /// Drawn in place of a quad that faces the camera.
  MeshPtr mesh;
  std::optional<ParticleStretch> stretch;
  /// The texture holds this many tiles each way; a particle keeps the one that it draws at birth.
  int tiles = 1;
  bool sortByDistance = false;
};
