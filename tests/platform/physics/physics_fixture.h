/*
 * Gives physics tests a scene and short ways to put blocks, rock and cubes into it. The helpers
 * are static and work on the scene that the fixture's harness sets up, so they belong inside a
 * running test.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/simulation.h"
#include "platform/scene/node.h"
#include "support/harness.h"

MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  return Distance(arg, expected) <= tolerance;
}

/// An empty scene whose physics the test steps by hand.
class PhysicsFixture : public testing::Test {
 protected:
  static constexpr float CubeEdge = 0.11f;

  static BoxCollider& Block(Vec3 min, Vec3 max) {
    Node& node = Node::Create("Block");
    // The box collider has an edge of 1, so the centre and the scale alone give it the wanted
    // corners.
    node.SetPosition((min + max) / 2.0f);
    node.SetLocalScale(max - min);
    return node.Add<BoxCollider>();
  }

  /// Its top is at height 0.
  static BoxCollider& Floor() { return Block({-20, -1, -20}, {20, 0, 20}); }

  static BoxSetCollider& Rock(const std::vector<Bounds>& boxes) {
    auto& rock = Node::Create("Rock").Add<BoxSetCollider>();
    rock.SetBoxes(boxes);
    return rock;
  }

  static RigidBody& Cube(Vec3 position, const RigidBody::Setup& setup = {}) {
    Node& node = Node::Create("Cube");
    node.SetPosition(position);
    node.SetLocalScale(CubeEdge);
    node.Add<BoxCollider>();
    return node.Add<RigidBody>(setup);
  }

  static void Simulate(float seconds) {
    // Rounded, because the division may fall just short of a whole number and lose a step.
    for (int step = RoundToInt(seconds / Time::PhysicsStep); step > 0; --step) Simulation::Step();
    // Draws the nodes at the end of the last step, so that tests can read them as well as the
    // bodies.
    Simulation::Interpolate(1);
  }

  Harness harness;
};
