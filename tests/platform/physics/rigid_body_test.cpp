/*
 * Checks how rigid bodies fall, rest, collide and report, with most tests stepping the simulation
 * by hand. A `Listener` on a node records the contacts and trigger visits that the simulation
 * reports, and can react to them, even by destroying the nodes involved. Loops over named cases
 * remove their bodies at the end, so that one case does not disturb the next. A step lasts 0.02 s,
 * which the expected counts and distances rely on.
 */
#include <algorithm>
#include <random>

#include "platform/physics/physics_fixture.h"

namespace {

using Bodies = PhysicsFixture;

struct Listener : Component {
  void OnContact(const Contact& contact) override {
    speeds.push_back(Length(contact.relativeVelocity));
    // Comes after the recording, since the reaction may destroy this listener's own node.
    if (react) react(contact.other);
  }
  void OnTrigger(Collider& visitor) override {
    ++visits;
    if (react) react(visitor);
  }

  std::vector<float> speeds;
  int visits = 0;
  std::function<void(Collider&)> react;
};

TEST_F(Bodies, AStackComesToRestAndFallsWhenItsSupportGoes) {
  const std::vector<Bounds> shelf{{{-1, 0.9f, -1}, {1, 1, 1}}};
  const std::vector<Bounds> elsewhere{{{3, 0.9f, -1}, {4, 1, 1}}};
  const std::pair<const char*, std::function<void(BoxSetCollider&)>> removals[] = {
      {"rebuilt", [&](BoxSetCollider& rock) { rock.SetBoxes(elsewhere); }},
      {"emptied", [](BoxSetCollider& rock) { rock.SetBoxes({}); }},
      {"moved",
       [](BoxSetCollider& rock) {
         rock.Owner().SetPosition({9, 0, 0});
       }},
      {"destroyed", [](BoxSetCollider& rock) { rock.Owner().Destroy(); }},
  };
  Floor();
  for (const auto& [name, remove] : removals) {
    BoxSetCollider& rock = Rock(shelf);
    RigidBody& lower = Cube({0, 1.06f, 0});
    RigidBody& upper = Cube({0.01f, 1.18f, 0});
    Simulate(2);
    EXPECT_NEAR(upper.Position().y, 1 + 1.5f * CubeEdge, 0.005f) << name;
    // Exactly zero means that the stack has come to a full rest, so each kind of removal has to
    // set it moving again.
    EXPECT_EQ(upper.Velocity(), Vec3(0)) << name;

    remove(rock);
    Simulate(1);
    // On the floor the upper cube's centre is at 0.165 at most, even if the two are still stacked.
    EXPECT_LT(upper.Position().y, 0.2f) << name;
    lower.Owner().Destroy();
    upper.Owner().Destroy();
  }
}

TEST_F(Bodies, AFastCubeDoesNotPassOneCellOfRock) {
  Rock({{{-9, -9, 2}, {9, 9, 2.125f}}});
  for (int speed = 4; speed < 40; ++speed) {
    // At 6 m/s a step covers 0.12, just less than the rock's thickness of 0.125. Faster cubes
    // could jump over it between two steps and need the continuous setting.
    RigidBody& cube = Cube(Vec3(0), {.continuous = speed > 6});
    cube.SetVelocity({1, 2, speed});
    cube.SetAngularVelocity({speed % 7, 5, 3});
    Simulate(1);
    EXPECT_LT(cube.Position().z, 2) << speed << " m/s";
    cube.Owner().Destroy();
  }
}

TEST_F(Bodies, AFastCubeDoesNotPassRockThatHasJustComeInItsWay) {
  // Rock that has lately come, moved or changed is not yet where the sweep finds rock that has kept still.
  const std::vector<Bounds> slab{{{-9, -9, 2}, {9, 9, 2.125f}}};
  const std::vector<Bounds> aside{{{-9, -9, 20}, {9, 9, 20.125f}}};
  const std::pair<const char*, std::function<void(BoxSetCollider&)>> arrivals[] = {
      {"built", [&](BoxSetCollider& rock) { rock.Owner().AddChild("Slab").Add<BoxSetCollider>().SetBoxes(slab); }},
      {"rebuilt", [&](BoxSetCollider& rock) { rock.SetBoxes(slab); }},
      {"moved",
       [](BoxSetCollider& rock) {
         rock.Owner().SetPosition({0, 0, -18});
       }},
  };
  for (const auto& [name, arrive] : arrivals) {
    BoxSetCollider& rock = Rock(aside);
    Simulate(0.2f);
    // It reaches the rock in the first step after the rock's arrival.
    RigidBody& cube = Cube({0, 0, 0.5f}, {.continuous = true});
    cube.SetVelocity({0, 0, 30});
    // Two steps bring the cube to z = 1.7. The next would carry it 0.6 further, to 2.3 and past
    // the slab, if the new rock were missed.
    Simulate(0.04f);
    arrive(rock);
    Simulate(0.5f);
    EXPECT_LT(cube.Position().z, 2) << name;
    cube.Owner().Destroy();
    rock.Owner().Destroy();
  }
}

TEST_F(Bodies, ShakenCubesStayInARaggedShellOneCellThick) {
  constexpr float Cell = 0.125f;
  std::mt19937 random(3);
  std::vector<Bounds> cells;
  for (int i = 0; i < 12 * 12 * 12; ++i) {
    const IVec3 cell(i % 12, i / 12 % 12, i / 144);
    // Counts the cells between this one and the nearest outer side: 0 is the closed shell, and 1
    // is the layer where about a third of the cells stick out.
    const int depth = std::min({cell.x, cell.y, cell.z, 11 - cell.x, 11 - cell.y, 11 - cell.z});
    if (depth == 0 || (depth == 1 && random() % 3 == 0)) cells.push_back({Vec3(cell) * Cell, Vec3(cell + 1) * Cell});
  }
  Rock(cells);
  std::vector<RigidBody*> cubes;
  for (int i = 0; i < 64; ++i) {
    const IVec3 cell(i % 4, i / 4 % 4, i / 16);
    // The cubes start one cell apart in the cells 4 to 7, and being smaller than a cell they touch
    // neither each other nor the shell.
    cubes.push_back(&Cube((Vec3(cell) + 4.5f) * Cell, {.maxDepenetrationSpeed = 0.5f}));
  }

  std::uniform_real_distribution<float> speed(-4, 4);
  for (int shake = 0; shake < 40; ++shake) {
    for (RigidBody* cube : cubes) cube->SetVelocity({speed(random), speed(random), speed(random)});
    Simulate(0.2f);
  }
  const Bounds inside{Vec3(Cell), Vec3(11 * Cell)};
  EXPECT_EQ(std::ranges::count_if(cubes, [&](RigidBody* cube) { return !inside.Contains(cube->Position()); }), 0);
}

TEST_F(Bodies, FrictionIsAveragedUnlessOneSideAsksForTheMinimum) {
  Floor();
  // Braking from 2 m/s takes v² / 2μg, which is 2 / μg, with the average μ of 0.3. With the
  // minimum of 0 the cube slides on for the full 2 m.
  for (const auto& [minimum, distance] : {std::pair{false, 2 / (0.3f * Physics::Gravity)}, {true, 2.0f}}) {
    // `minimum` doubles as z, 0 or 1, and so keeps the two cubes apart.
    RigidBody& cube = Cube({0, CubeEdge / 2, minimum});
    cube.Shape()->SetMaterial({.dynamicFriction = 0, .staticFriction = 0, .minimumFriction = minimum});
    cube.SetVelocity({2, 0, 0});
    Simulate(1);
    EXPECT_NEAR(cube.Position().x, distance, 0.06f);
  }
}

TEST_F(Bodies, ABuriedCubeIsEasedOut) {
  Floor();
  RigidBody& cube = Cube({0, -0.1f, 0}, {.maxDepenetrationSpeed = 0.5f});
  Simulate(0.1f);
  // At 0.5 m/s the cube can rise by 0.05 in this time, from -0.1 to -0.05. A higher place would
  // mean that it was thrown out.
  EXPECT_LT(cube.Position().y, -0.04f);
  Simulate(2);
  EXPECT_NEAR(cube.Position().y, CubeEdge / 2, 0.003f);
}

TEST_F(Bodies, TheMatrixAndIgnoredPairsLetBodiesThrough) {
  Collider& floor = Floor();
  RigidBody& onLayer = Cube({0, 0.1f, 0});
  RigidBody& ignored = Cube({1, 0.1f, 0});
  RigidBody& forgiven = Cube({2, 0.1f, 0});
  onLayer.Owner().SetLayer(8);
  // Lets the cubes settle first, so that the changes below must also end contacts that already
  // exist.
  Simulate(1);

  Physics::SetLayersCollide(0, 8, false);
  Physics::SetPairIgnored(*ignored.Shape(), floor, true);
  Physics::SetPairIgnored(*forgiven.Shape(), floor, true);
  // Names the pair in the opposite order, which must still undo the line before.
  Physics::SetPairIgnored(floor, *forgiven.Shape(), false);
  Simulate(1);
  EXPECT_LT(onLayer.Position().y, -1);
  EXPECT_LT(ignored.Position().y, -1);
  EXPECT_GT(forgiven.Position().y, 0);
}

TEST_F(Bodies, LandingOnManyBoxesIsOneContactAtTheSpeedOfTheFall) {
  Rock({{{-1, -1, -1}, {0, 0, 1}}, {{0, -1, -1}, {1, 0, 1}}});
  const auto& listener = Cube({0, 0.5f + CubeEdge / 2, 0}).Owner().Add<Listener>();
  Simulate(3);
  // A fall of 0.5 ends at √(2g · 0.5) = √g. The cube lands across the seam of two boxes, yet only
  // one speed may be recorded.
  EXPECT_THAT(listener.speeds, testing::ElementsAre(testing::FloatNear(std::sqrt(Physics::Gravity), 0.2f)));
}

TEST_F(Bodies, ContactsMayDestroyBothSides) {
  Ref<Node> nodes[] = {Cube(Vec3(0)).Owner(), Cube({0.1f, 0, 0}).Owner()};
  int reports = 0;
  for (const Ref<Node>& node : nodes) {
    node->Add<Listener>().react = [&](Collider& other) {
      ++reports;
      other.Owner().Destroy();
      node->Destroy();
    };
  }
  harness.Run(0.2);
  // The cubes overlap from the start and both listen, but the first report destroys both nodes, so
  // the second must not come.
  EXPECT_EQ(reports, 1);
}

TEST_F(Bodies, ATriggerReportsABodyInEachStepAndStopsNothing) {
  Floor();
  Collider& zone = Block({-1, 0, -1}, {1, 1, 1});
  zone.SetTrigger(true);
  auto& listener = zone.Owner().Add<Listener>();
  RigidBody& cube = Cube({0, 2, 0});
  Simulate(0.2f);
  EXPECT_EQ(listener.visits, 0);

  Simulate(2);
  EXPECT_LT(cube.Position().y, 0.1f);
  listener.visits = 0;
  Simulate(0.1f);
  // Five steps make 0.1 s, and the cube is reported in each, although it lies still by now.
  EXPECT_EQ(listener.visits, 5);

  listener.react = [](Collider& visitor) { visitor.SetEnabled(false); };
  Simulate(0.1f);
  // The first visit disables the visitor's collider, so the other four steps report nothing.
  EXPECT_EQ(listener.visits, 6);
}

TEST_F(Bodies, OnlyWritingTheDrawnPositionTeleports) {
  RigidBody& cube = Cube(Vec3(0));
  Node& node = cube.Owner();
  cube.SetUsesGravity(false);
  cube.SetVelocity({5, 0, 0});
  Simulation::Step();
  Simulation::Interpolate(0.25f);
  // The body has moved by 0.1 in the step, and a quarter of that is drawn.
  EXPECT_NEAR(node.Position().x, 0.025f, 1e-6f);

  Node& parent = Node::Create("Parent");
  parent.SetPose({3, 2, 1}, Euler(10, 20, 30));
  node.SetLocalScale(0.05f);
  node.SetParent(&parent, Node::Keep::WorldPose);
  // Changing scale and parent rewrites the node's local pose, but must not pull the body back to
  // the drawn 0.025.
  EXPECT_NEAR(cube.Position().x, 0.1f, 1e-6f);
  EXPECT_THAT(cube.Shape()->WorldBounds().Size(), IsNear(Vec3(0.05f), 1e-5f));

  node.SetPosition({0, 7, 0});
  Simulation::Interpolate(0.5f);
  // A teleport leaves no earlier place to blend from, so halfway between steps the node is already
  // at its new position.
  EXPECT_THAT(node.Position(), IsNear(Vec3(0, 7, 0), 1e-5f));
  Simulate(Time::PhysicsStep);
  EXPECT_THAT(node.Position(), IsNear(Vec3(0.1f, 7, 0), 1e-5f));
}

TEST_F(Bodies, AKinematicBodyStaysPutAndThenFallsOntoItsOffsetBox) {
  Floor();
  Node& node = Node::Create("Crown");
  auto& body = node.Add<RigidBody>(RigidBody::Setup{.kinematic = true});
  // The box is 0.2 high and centred 0.1 above the node, so its underside is level with the node,
  // which therefore comes to rest at height 0.
  node.Add<BoxCollider>(Vec3(0, 0.1f, 0), Vec3(0.2f));
  node.SetPosition({1, 1, 1});
  Simulate(1);
  EXPECT_EQ(body.Position(), Vec3(1));

  body.SetKinematic(false);
  Simulate(2);
  EXPECT_THAT(node.Position(), IsNear(Vec3(1, 0, 1), 0.02f));
}

TEST_F(Bodies, AnExplosionFadesToItsRadiusAndLifts) {
  for (const auto& [x, velocity] : {std::pair{3.0f, Vec3(3, 4, 0)}, {6.5f, Vec3(0)}}) {
    RigidBody& cube = Cube({x, 0, 0});
    // At 3 of 6 the speed has faded from 10 to 5. The lift aims the push as if from 4 below the
    // centre, along (3, 4) / 5, which gives (3, 4, 0). At 6.5 nothing is left.
    cube.Explode(10, Vec3(0), 6, 4);
    EXPECT_THAT(cube.Velocity(), IsNear(velocity, 1e-5f));
  }
}

}  // namespace
