#pragma once

/// The engine's side of physics.
namespace Simulation {

/// One step of `Time::PhysicsStep`, then its contacts and triggers.
void Step();
/// Once a frame after the steps: puts each moving body's node between its last two poses.
void Interpolate(float stepFraction);
/// Back to an empty world in which all layers collide. No collider may exist.
void Reset();

}  // namespace Simulation
