#include "platform/render/internal/occlusion.h"

#include "platform/render/internal/batches.h"
#include "platform/render/primitives.h"

namespace {

constexpr std::size_t FewestVertices = 400;
/// In metres. Nearer things are seldom hidden, and hide much themselves.
constexpr float Nearest = 3;
/// Keeps a flat thing's box clear of the wall that it hangs on.
constexpr float BoxMargin = 0.02f;

}  // namespace

bool Occlusion::HoldBack(const DrawItem& item, Vec3 eye) {
  if (!Quality::Get().software || item.mesh->OnDemand() || !IsSolid(*item.material)) return false;
  // Copies lie scattered in the open, where a test seldom drops them; drawn in their turn, they hide what is behind.
  if (item.transforms.size() > 1 || item.mesh->Data().positions.size() < FewestVertices) return false;
  if (Distance(item.bounds.ClosestPoint(eye), eye) < Nearest) return false;
  held.push_back(&item);
  return true;
}

std::vector<const DrawItem*> Occlusion::Release(Painter& painter) {
  const Shader* depth = held.empty() ? nullptr : Shader::Find("Internal/Depth");
  if (!depth) return std::exchange(held, {});

  while (queries.size() < held.size()) queries.emplace_back(GlObject::Kind::Query);
  painter.Use(*depth, {.writesDepth = false, .writesColor = false});
  for (std::size_t i = 0; i < held.size(); ++i) {
    const Bounds box = held[i]->bounds.Grown(BoxMargin);
    const Mat4 transform = Compose(box.Center(), Quat(), box.Size());
    glBeginQuery(GL_ANY_SAMPLES_PASSED, queries[i]);
    painter.Paint({.mesh = PrimitiveMesh(Primitive::Cube).get(), .transforms = {&transform, 1}});
    glEndQuery(GL_ANY_SAMPLES_PASSED);
  }

  std::vector<const DrawItem*> showing;
  for (std::size_t i = 0; i < held.size(); ++i) {
    GLuint shows = GL_TRUE;
    glGetQueryObjectuiv(queries[i], GL_QUERY_RESULT, &shows);
    if (shows) showing.push_back(held[i]);
  }
  held.clear();
  return showing;
}
