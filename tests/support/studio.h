/*
 * Gives rendering tests a small stage: they put tinted shapes into the scene, then ask which
 * colour a point of the world has on the screen. Shows relies on SeenAt, which projects the point
 * through the camera, draws a new frame and reads the pixel there, so changes made to the scene
 * before the call are in the picture.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/scene/node.h"
#include "support/harness.h"

/// An empty black scene, with a camera five metres south of the origin that looks at it.
class Studio : public testing::Test {
 protected:
  static constexpr Color Red{1, 0, 0};
  static constexpr Color Green{0, 1, 0};

  Studio() { camera.Owner().SetPosition({0, 0, -5}); }

  static MaterialPtr Tinted(std::string_view shader, Color color, DrawState state = {}) {
    MaterialPtr material = Material::On(Shader::Find(shader), state);
    material->Set("_BaseColor", color);
    return material;
  }
  static MaterialPtr Unlit(Color color, DrawState state = {}) { return Tinted(StandardShader::Unlit, color, state); }

  static Node& Put(Primitive shape, MaterialPtr material, Vec3 position, Vec3 scale = Vec3(1)) {
    Node& node = CreatePrimitive(shape, "Shape", nullptr, std::move(material)).Owner();
    node.SetPosition(position);
    node.SetLocalScale(scale);
    return node;
  }

  /// Draws a frame and reads the pixel that a point of the world falls on.
  IVec3 SeenAt(Vec3 world) {
    const Vec3 screen = camera.WorldToScreen(world);
    const Color32 pixel = harness.Draw().At(FloorToInt(screen.x), FloorToInt(screen.y));
    return {pixel.r, pixel.g, pixel.b};
  }

  testing::AssertionResult Shows(Vec3 world, Color color) {
    const IVec3 seen = SeenAt(world);
    // The distance is taken over the three channels together, in steps of 255. One channel that is
    // off by 3 passes, but all three off by 3 give about 5.2 and fail.
    if (Distance(Vec3(seen), Vec3(color.r, color.g, color.b) * 255.0f) < 4) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the pixel is " << seen.x << ", " << seen.y << ", " << seen.z;
  }

  // Must stay above the camera: members are built in the order of their declaration, and the
  // camera's node is created with the harness already running.
  Harness harness{{.size = {320, 240}}};
  Camera& camera = Node::Create("Camera").Add<Camera>();
};
