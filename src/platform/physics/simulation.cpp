/*
 * Forwards the engine's calls to the single `PhysicsWorld` and keeps no state of its own.
 */
#include "platform/physics/simulation.h"

#include "platform/physics/internal/physics_world.h"

void Simulation::Step() { PhysicsWorld::Get().Step(); }

void Simulation::Interpolate(float stepFraction) { PhysicsWorld::Get().Interpolate(stepFraction); }

void Simulation::Reset() { PhysicsWorld::Reset(); }
