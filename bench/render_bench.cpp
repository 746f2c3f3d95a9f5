/*
 * Measures whole frames drawn in a lit room, each benchmark with a harness and a scene of its own.
 * One fills the room with a heap, its resting cubes sent as a single instanced draw and its
 * tumbling ones kept as separate nodes. The other puts spheres behind the far wall, to show what
 * hidden things cost. Both draw before the timed loop, so that work done only once stays out of
 * the result.
 */
#include <benchmark/benchmark.h>

#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/renderer.h"
#include "platform/scene/node.h"
#include "support/harness.h"

namespace {

constexpr float CubeSize = 0.125f;

MaterialPtr Matte(Color color) {
  MaterialPtr material = Material::On(Shader::Find(StandardShader::Lit));
  material->Set("_BaseColor", color);
  return material;
}

/// A bare room of the cell's size under the cell's lamp.
void BuildRoom() {
  const MaterialPtr concrete = Matte({0.62f, 0.64f, 0.66f});
  for (const Vec3& axis : {Axis::Right, Axis::Up, Axis::Forward}) {
    for (const Vec3& outward : {axis, -axis}) {
      Node& side = CreatePrimitive(Primitive::Quad, "Side", nullptr, concrete).Owner();
      // Up gives a height of 3 and down gives 0, so the floor lies at 0 and the four walls are
      // centred 1.5 m up.
      side.SetPose(outward * Vec3(3, 1.5f, 3) + Axis::Up * 1.5f, FromToRotation(Axis::Forward, outward));
      side.SetLocalScale(6);
    }
  }
  Light& lamp = Node::Create("Lamp").Add<Light>(Light::Kind::Spot, Colors::White, 7.0f);
  lamp.Owner().SetPose({0, 2.84f, 0}, Euler(90, 0, 0));
  lamp.spotAngle = 165;
  lamp.innerSpotAngle = 110;
  lamp.castsShadows = true;
  Ambient::Set({0.3f, 0.3f, 0.33f});
  Node::Create("Camera").Add<Camera>().Owner().SetPose({0, 1.6f, -2.6f}, Euler(15, 0, 0));
}

Vec3 SpotInHeap() {
  const Vec2 across = Random::InUnitDisc();
  // A cone: the highest spot falls from 1 m in the middle to nothing at the rim, so halfway out a
  // cube's centre is at most 0.5 + 0.0625 m up.
  return {across.x * 1.8f, Random::Value() * (1 - Length(across)) + CubeSize / 2, across.y * 1.8f + 1};
}

/// A frame at 1280 by 720 with so many resting cubes and so many tumbling ones.
void DrawCubes(benchmark::State& state) {
  Harness harness;
  BuildRoom();
  const MaterialPtr brick = Matte({0.55f, 0.34f, 0.24f});
  std::vector<Mat4> resting(state.range(0));
  for (Mat4& cube : resting) cube = Compose(SpotInHeap(), Euler(Random::InUnitBall() * 180.0f), Vec3(CubeSize));
  std::vector<Node*> tumbling(state.range(1));
  for (Node*& cube : tumbling) {
    cube = &CreatePrimitive(Primitive::Cube, "Cube", nullptr, brick).Owner();
    cube->SetPosition(SpotInHeap() + Axis::Up * 0.5f);
    cube->SetLocalScale(CubeSize);
  }

  const auto drawFrame = [&] {
    for (Node* cube : tumbling) cube->Rotate(Euler(3, 5, 0));
    // The bounds must hold each resting cube, corners included: centres reach 1.8 m sideways and
    // about 1.06 m up, and a corner reaches 0.11 m further.
    Draw::Instanced(PrimitiveMesh(Primitive::Cube), brick, resting, {{-2, 0, -1}, {2, 1.2f, 3}}, 1);
    benchmark::DoNotOptimize(harness.Draw());
  };
  // The first frames compile shaders and sort the still casters from the moving ones.
  drawFrame();
  drawFrame();
  for (auto _ : state) drawFrame();
}

/// A frame with 200,000 triangles of furniture behind the wall.
void DrawSealedRooms(benchmark::State& state) {
  Harness harness;
  BuildRoom();
  for (int i = 0; i < 256; ++i) {
    Node& thing = CreatePrimitive(Primitive::Sphere, "Thing", nullptr, Matte(Colors::White)).Owner();
    // Doubled and moved, the heap spans about 8.4 to 15.6 m forward, well past the wall at 3 m.
    thing.SetPosition(SpotInHeap() * 2.0f + Axis::Forward * 10.0f);
    thing.SetLocalScale(0.4f);
  }
  harness.Draw();
  for (auto _ : state) benchmark::DoNotOptimize(harness.Draw());
}

}  // namespace

// Real time, as the calling thread's processor time would leave out work done on other threads.
BENCHMARK(DrawSealedRooms)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DrawCubes)
    ->ArgNames({"resting", "tumbling"})
    ->Args({0, 0})
    ->Args({5000, 0})
    ->Args({5000, 1200})
    ->Args({50000, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
