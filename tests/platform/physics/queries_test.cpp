/*
 * Checks the answers of ray, sphere, box and capsule queries against positions worked out by hand.
 * The colliders are queried straight after they are placed, without a simulation step, which also
 * proves that queries do not wait for one.
 */
#include <array>

#include "platform/physics/physics_fixture.h"

namespace {

using Queries = PhysicsFixture;

TEST_F(Queries, CastsMeetFacesAndEdgesExactly) {
  BoxSetCollider& rock = Rock({{{0, 0, 5}, {1, 1, 6}}, {{0, 0, 2}, {1, 1, 3}}});
  rock.Owner().SetPosition({10, 0, 0});

  // The direction has length 7, but the distance is still 2 in world units. The nearer box wins
  // although it stands second in the list.
  const auto ray = Physics::Raycast({10.999f, 0.999f, 0}, {0, 0, 7}, 9, AllLayers);
  ASSERT_TRUE(ray);
  EXPECT_EQ(ray->collider, &rock);
  EXPECT_FLOAT_EQ(ray->distance, 2);
  EXPECT_EQ(ray->normal, -Axis::Forward);
  EXPECT_FALSE(Physics::Raycast({11.001f, 0.5f, 0}, Axis::Forward, 9, AllLayers));
  EXPECT_FALSE(Physics::Linecast({10.5f, 0.5f, 0}, {10.5f, 0.5f, 1.999f}, AllLayers));

  // The centre passes 0.3 above the box's edge. With a radius of 0.5 it touches when it is 0.4
  // short of the face at z = 2, hence 1.6 and the normal (0, 0.6, -0.8).
  const auto ball = Physics::SphereCast({10.5f, 1.3f, 0}, 0.5f, Axis::Forward, 9, AllLayers);
  ASSERT_TRUE(ball);
  EXPECT_NEAR(ball->distance, 1.6f, 1e-4f);
  EXPECT_THAT(ball->point, IsNear(Vec3(10.5f, 1, 2), 1e-4f));
  EXPECT_THAT(ball->normal, IsNear(Vec3(0, 0.6f, -0.8f), 1e-4f));
}

TEST_F(Queries, ACastSkipsWhatItStartsInsideAndAnOverlapDoesNot) {
  Collider& around = Block(Vec3(-1), Vec3(1));
  Collider& beyond = Block({-1, -1, 3}, {1, 1, 4});
  std::array<Collider*, 4> found;

  EXPECT_EQ(Physics::Raycast(Vec3(0), Axis::Forward, 9, AllLayers).value().collider, &beyond);
  // The ball already overlaps the near face of `around` at z = -1, so that block is skipped as
  // well.
  EXPECT_EQ(Physics::SphereCast({0, 0, -1.1f}, 0.2f, Axis::Forward, 9, AllLayers).value().collider, &beyond);
  EXPECT_THAT(Physics::OverlapSphere(Vec3(0), 0.1f, AllLayers, found), testing::ElementsAre(&around));
}

TEST_F(Queries, OverlapsFollowATurnedBoxAndNotItsBounds) {
  Block(Vec3(-0.5f), Vec3(0.5f)).Owner().SetRotation(Euler(0, 45, 0));
  std::array<Collider*, 4> found;
  // The turned box has a corner at x = 0.71, which the first place touches. The second lies within
  // its bounds, but 0.78 along the diagonal, where the face is at 0.5. `touches` also serves as
  // the expected count, 1 or 0.
  for (const auto& [at, touches] : {std::pair{Vec3(0.75f, 0, 0), true}, {Vec3(0.55f, 0, 0.55f), false}}) {
    EXPECT_EQ(Physics::OverlapSphere(at, 0.1f, AllLayers, found).size(), touches);
    EXPECT_EQ(Physics::OverlapBox(at, Vec3(0.1f), AllLayers, found).size(), touches);
    EXPECT_EQ(Physics::CapsuleTouches(at - Axis::Up * 3.0f, at + Axis::Up * 2.0f, 0.1f, AllLayers), touches);
  }
}

TEST_F(Queries, AFullBufferKeepsTheNearestHits) {
  for (const float z : {7, 1, 9, 3, 5}) Block({-1, -1, z}, {1, 1, z + 1});
  std::array<RayHit, 2> hits;
  ASSERT_EQ(Physics::RaycastAll(Vec3(0), Axis::Forward, 20, AllLayers, hits).size(), 2u);
  // Adds the two distances because the order of the hits is left open.
  EXPECT_FLOAT_EQ(hits[0].distance + hits[1].distance, 1 + 3);
}

TEST_F(Queries, EveryChangeIsSeenWithoutAStep) {
  const auto seen = [] { return Physics::Raycast(Vec3(0), Axis::Forward, 9, LayersOf(0)).has_value(); };
  const std::vector<Bounds> boxes{{{-1, -1, 2}, {1, 1, 3}}};
  BoxSetCollider& rock = Rock({});
  Node& node = rock.Owner();
  const std::pair<const char*, std::function<void(bool)>> switches[] = {
      {"boxes", [&](bool on) { rock.SetBoxes(std::span(boxes).first(on)); }},
      {"position",
       [&](bool on) {
         node.SetPosition({on ? 0 : 5, 0, 0});
       }},
      {"layer", [&](bool on) { node.SetLayer(on ? 0 : 8); }},
      {"active", [&](bool on) { node.SetActive(on); }},
      {"trigger", [&](bool on) { rock.SetTrigger(!on); }},
  };
  for (const auto& [name, set] : switches) {
    // Ends switched on, so that the next switch starts from a rock that can be seen.
    for (const bool on : {true, false, true}) {
      set(on);
      EXPECT_EQ(seen(), on) << name;
    }
  }
  node.Destroy();
  EXPECT_FALSE(seen());
}

}  // namespace
