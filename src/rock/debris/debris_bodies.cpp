/*
 * Hands out cube bodies from a free list, making one when it is empty, and takes them back by
 * swapping within the live list.
 */
#include "rock/debris/debris_bodies.h"

#include "platform/scene/node.h"

namespace {

constexpr int PoolSize = 3200;
constexpr int PrewarmPerFrame = 60;

}  // namespace

void DebrisBodies::MakeAhead() {
  for (int made = 0; made < PrewarmPerFrame && pooled < PoolSize; ++made, ++pooled) {
    free.push_back(&DebrisCube::Create(parent, material));
  }
}

DebrisCube& DebrisBodies::Activate(const CubePose& pose) {
  if (free.empty()) free.push_back(&DebrisCube::Create(parent, material));
  DebrisCube& cube = *free.back();
  free.pop_back();
  cube.liveIndex = live.size();
  live.push_back(&cube);
  cube.Activate(pose);
  return cube;
}

void DebrisBodies::Return(DebrisCube& cube) {
  if (!cube.liveIndex) return;
  cube.Owner().SetActive(false);
  // Returning index 1 of four moves the cube at 3 to 1. The index is cleared last, since this line
  // sets it again when the cube is itself the last.
  live.back()->liveIndex = cube.liveIndex;
  live[*cube.liveIndex] = live.back();
  live.pop_back();
  cube.liveIndex.reset();
  free.push_back(&cube);
}
