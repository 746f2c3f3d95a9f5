#pragma once

#include <glm/mat4x3.hpp>

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/internal/gpu_mesh.h"
#include "platform/render/internal/scene_lights.h"
#include "platform/render/internal/view.h"

/// Turns materials and meshes into GL calls, for one pass after another into whatever target is bound.
class Painter {
 public:
  /// Lets every plane be written, as clearing and copying need.
  static void ResetState();

  void BeginPass(const View& passView, IVec2 targetSize);

  /// For the draws that follow. The material must not change until another is used.
  void Use(const Material& material);
  void Use(const Shader& shader, const DrawState& state);
  /// Takes the place of the material's "_BaseMap". Null is plain white.
  void UseBaseMap(const Texture* texture);
  void UseLights(const DrawLights& lights);

  /// Draws as much of an item as is in view, whatever its own material.
  void Paint(const DrawItem& item);
  /// Draws some of a mesh where it was modelled.
  void Paint(const Mesh& mesh, IndexRun run);

 private:
  void UseProgram(const Program& next);
  void PaintOne(const DrawItem& item);
  void PaintCopies(const DrawItem& item);
  void FindCopiesInView(const DrawItem& item);
  void Place(const Mat4& transform) const;

  View view = View::Flat({{-1, -1}, {1, 1}});
  IVec2 size;
  const Program* program = nullptr;
  const Material* usedMaterial = nullptr;
  std::optional<DrawLights> usedLights;
  Cull cull = Cull::Back;
  GlObject copyBuffer{GlObject::Kind::Buffer};

  // Kept only for their memory.
  std::vector<IndexRun> runs;
  std::vector<std::pair<float, const Mat4*>> copiesByDistance;
  std::vector<glm::mat4x3> copies;
};
