/*
 * Sets up the cell, a world builder and three box-shaped treasures in a scene of the harness's
 * engine, leaving the world itself to a later Build.
 */
#include "support/bare_world.h"

#include "content/scenes/cell.h"
#include "content/startup.h"
#include "platform/render/primitives.h"
#include "world/building/treasures.h"

ModelPtr BoxModel(std::string name, Vec3 size) {
  auto model = std::make_shared<Model>();
  model->root.name = std::move(name);
  ModelPart& box = model->root.children.emplace_back();
  box.name = "Box";
  box.mesh = PrimitiveMesh(Primitive::Cube);
  box.materials = {Material::On(Shader::Find(StandardShader::Lit))};
  box.position = {1, 2, 3};
  box.scale = size;
  return model;
}

// The harness is the first member: its engine runs before any node is created, and it goes only
// after the builder reference.
BareWorld::BareWorld(const Harness::Options& options) : harness(options) {
  DefineContent();
  ResetGameState();
  AssembleCell();
  builder = Node::Create("World").Add<WorldBuilder>();
  Node::Create("Treasures").Add<Treasures>().kinds = {
      {TreasureTitle::PocketWatch, 360, BoxModel("Watch", {4, 1, 5}), nullptr, 0.16f},
      {TreasureTitle::GoldBar, 900, BoxModel("Bar", {25, 10, 18}), nullptr, 0.25f},
      {TreasureTitle::Crown, 2400, BoxModel("Crown", {3, 2, 3}), nullptr, 0.28f},
  };
}
