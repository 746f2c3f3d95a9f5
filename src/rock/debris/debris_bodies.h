#pragma once

#include <vector>

#include "rock/debris/debris_cube.h"

/// The stock of cube bodies: those in play and those waiting to be used again. It never shrinks.
class DebrisBodies {
 public:
  DebrisBodies(Node& parentNode, MaterialPtr cubeMaterial) : parent(parentNode), material(std::move(cubeMaterial)) {}

  /// Once a frame: adds a few to the stock, so that a blast seldom has to.
  void MakeAhead();
  DebrisCube& Activate(const CubePose& pose);
  /// Moves the last live cube into the returned one's place.
  void Return(DebrisCube& cube);

  const std::vector<DebrisCube*>& Live() const { return live; }
  static bool IsLive(const DebrisCube& cube) { return cube.liveIndex.has_value(); }

 private:
  Node& parent;
  MaterialPtr material;
  std::vector<DebrisCube*> live;
  std::vector<DebrisCube*> free;
  /// Those made ahead; ones made on demand are not counted.
  int pooled = 0;
};
