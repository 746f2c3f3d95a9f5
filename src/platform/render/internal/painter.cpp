/*
 * Issues the draw calls of a pass and skips state that is already set. BeginPass comes first and
 * forgets the program and material; Use then picks a shader and its state, UseLights and
 * UseBaseMap adjust the program in use, and Paint draws with it. Single items are culled by the
 * facings of their mesh, while many copies are culled one by one and drawn instanced. What was
 * last used is remembered by address, so GL state that is changed elsewhere goes unnoticed until
 * the next pass.
 */
#include "platform/render/internal/painter.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>

#include "platform/core/time.h"
#include "platform/render/internal/gpu_texture.h"
#include "platform/render/internal/program.h"

namespace {

constexpr GLuint ModelColumns = 4;
/// By `DepthTest`.
constexpr GLenum DepthFunctions[] = {GL_LEQUAL, GL_GREATER, GL_ALWAYS};

// Sets every switch, on or off, so that nothing carries over from the state before.
void Apply(const DrawState& state) {
  SetGlSwitch(GL_BLEND, state.blend != Blend::Opaque);
  // Colours are premultiplied, so the source is never multiplied by alpha here.
  glBlendFunc(GL_ONE, state.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  // GL writes no depth while the test is off. A state that always passes but writes depth
  // therefore keeps the test on, with GL_ALWAYS.
  SetGlSwitch(GL_DEPTH_TEST, state.depthTest != DepthTest::Always || state.writesDepth);
  glDepthFunc(DepthFunctions[static_cast<int>(state.depthTest)]);
  glDepthMask(state.writesDepth);
  glColorMask(state.writesColor, state.writesColor, state.writesColor, state.writesColor);
  SetGlSwitch(GL_CULL_FACE, state.cull != Cull::None);
  glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
  SetGlSwitch(GL_STENCIL_TEST, state.stencil != Stencil::Ignore);
  // Only the lowest stencil bit is used: Mark sets it where a pixel passes, and Unmarked draws
  // only where it is not set.
  glStencilFunc(state.stencil == Stencil::Unmarked ? GL_NOTEQUAL : GL_ALWAYS, 1, 1);
  glStencilOp(GL_KEEP, GL_KEEP, state.stencil == Stencil::Mark ? GL_REPLACE : GL_KEEP);
}

void Fill(const Program::Property& property, const Material& material) {
  if (property.type == GL_SAMPLER_2D) {
    return GpuTexture::Bind(material.GetTexture(property.name).get(), property.textureUnit);
  }
  // The value always has four floats, and each case below reads as many as its type needs. The
  // program must already be in use, as GL writes uniforms to the current one.
  const Vec4 value = material.Uniform(property.name);
  switch (property.type) {
    case GL_FLOAT: return glUniform1fv(property.location, 1, &value.x);
    case GL_FLOAT_VEC2: return glUniform2fv(property.location, 1, &value.x);
    case GL_FLOAT_VEC3: return glUniform3fv(property.location, 1, &value.x);
    default: return glUniform4fv(property.location, 1, &value.x);
  }
}

// Runs count indices while GL wants bytes: a run that starts at index 6 starts at byte 24.
void DrawRun(IndexRun run, std::size_t copies = 1) {
  glDrawElementsInstanced(GL_TRIANGLES, run.count, GL_UNSIGNED_INT, BufferOffset(run.first * sizeof(GLuint)), copies);
}

// The columns are the images of the axes, so the longest one bounds how far an uneven scale can
// stretch a mesh.
float LargestScale(const Mat4& m) {
  return std::sqrt(std::max({LengthSquared(Vec3(m[0])), LengthSquared(Vec3(m[1])), LengthSquared(Vec3(m[2]))}));
}

}  // namespace

// Doesn't touch what a painter remembers. Using the same material again would return early and
// leave these defaults in force, so a new pass should begin first.
void Painter::ResetState() {
  Apply({});
  glDisable(GL_SCISSOR_TEST);
}

void Painter::BeginPass(const View& passView, IVec2 targetSize) {
  view = passView;
  size = targetSize;
  // Forgetting the program makes the next one receive this pass's view, even if it is the same
  // program as before.
  program = nullptr;
  usedMaterial = nullptr;
  glViewport(0, 0, size.x, size.y);
  // What shaders read for the streams that a mesh lacks.
  glVertexAttrib4f(Attribute::Normal, 0, 1, 0, 0);
  glVertexAttrib4f(Attribute::Uv1, 0, 0, 0, 0);
  glVertexAttrib4f(Attribute::Color, 1, 1, 1, 1);
}

void Painter::Use(const Material& material) {
  // A material that is changed after its use is not sent again until something else has been used
  // or a new pass begins.
  if (&material == usedMaterial) return;
  Use(*material.GetShader(), material.state);
  for (const Program::Property& property : program->properties) Fill(property, material);
  usedMaterial = &material;
}

// For drawing without a material. Clearing usedMaterial also tells FindCopiesInView that it need
// not sort.
void Painter::Use(const Shader& shader, const DrawState& state) {
  UseProgram(shader.GetProgram());
  Apply(state);
  cull = state.cull;
  usedMaterial = nullptr;
}

void Painter::UseProgram(const Program& next) {
  if (&next == program) return;
  program = &next;
  // Uniforms belong to a program, so lights sent to the last one say nothing about this one.
  usedLights.reset();
  glUseProgram(next.id);
  glUniformMatrix4fv(next.builtIns.viewProjection, 1, GL_FALSE, &view.toClip[0].x);
  glUniform3fv(next.builtIns.cameraPosition, 1, &view.eye.x);
  glUniform2f(next.builtIns.time, static_cast<float>(Time::Now()), static_cast<float>(Time::UnscaledNow()));
  glUniform2f(next.builtIns.screenSize, size.x, size.y);
}

void Painter::UseBaseMap(const Texture* texture) {
  const auto baseMap = std::ranges::find(program->properties, "_BaseMap", &Program::Property::name);
  if (baseMap != program->properties.end()) GpuTexture::Bind(texture, baseMap->textureUnit);
  // The unit no longer holds the material's own texture, so its next use has to fill everything
  // again.
  usedMaterial = nullptr;
}

void Painter::UseLights(const DrawLights& lights) {
  if (usedLights == lights) return;
  usedLights = lights;
  const Program::BuiltIns& at = program->builtIns;
  glUniform3fv(at.ambient, 1, &lights.ambient.x);
  glUniform3fv(at.sunColor, 1, &lights.sunColor.x);
  glUniform3fv(at.towardsSun, 1, &lights.towardsSun.x);
  // Sends the whole array, used or not, as one run of vectors from the first lamp's place, so a
  // lamp must consist of whole Vec4s.
  glUniform4fv(at.lights, sizeof lights.lamps / sizeof(Vec4), &lights.lamps.front().place.x);
  glUniform4fv(at.shadows, lights.shadows.size(), &lights.shadows.front().x);
  glUniform1i(at.shadowCount, lights.shadowCount);
}

// An item without transforms goes to PaintCopies, which finds no copies and draws nothing.
void Painter::Paint(const DrawItem& item) { item.transforms.size() == 1 ? PaintOne(item) : PaintCopies(item); }

// The run counts through the whole mesh, and the runs found here only tell whether there is
// anything to draw.
void Painter::Paint(const Mesh& mesh, IndexRun run) {
  GpuMesh::BindVisible(mesh, DrawItem::WholeMesh, std::nullopt, runs);
  if (runs.empty()) return;
  Place(Mat4());
  DrawRun(run);
}

void Painter::Place(const Mat4& transform) const {
  // A mirrored transform flips the winding and a mirrored view flips it back. Neither or both
  // gives clockwise fronts, just one gives counterclockwise.
  glFrontFace(Mirrors(transform) == view.mirrored ? GL_CW : GL_CCW);
  // These constants are read only while the arrays of the same attributes are off. Three floats a
  // column are enough, since the last row of an affine matrix is fixed.
  for (GLuint i = 0; i < ModelColumns; ++i) glVertexAttrib3fv(Attribute::Model + i, &transform[i].x);
}

void Painter::PaintOne(const DrawItem& item) {
  const Mat4& transform = item.transforms.front();
  std::optional<Vec3> eye;
  // Rear faces may be left out only if GL would cull them anyway. The eye is taken into the mesh's
  // space, where the facings are.
  if (cull == Cull::Back) eye = TransformPoint(glm::affineInverse(transform), view.eye);
  GpuMesh::BindVisible(*item.mesh, item.submesh, eye, runs);
  if (runs.empty()) return;
  Place(transform);
  for (const IndexRun run : runs) DrawRun(run);
}

void Painter::PaintCopies(const DrawItem& item) {
  FindCopiesInView(item);
  // Checked before the mesh is bound, so that a mesh with no copy in view is never uploaded.
  if (copies.empty()) return;
  // Each copy would see the eye from a different side, so no facing can be ruled out for all of
  // them.
  GpuMesh::BindVisible(*item.mesh, item.submesh, std::nullopt, runs);
  if (runs.empty()) return;

  // The winding of the first copy serves for all, so copies must not mix mirrored and plain
  // transforms.
  Place(item.transforms.front());
  glBindBuffer(GL_ARRAY_BUFFER, copyBuffer);
  glBufferData(GL_ARRAY_BUFFER, std::span(copies).size_bytes(), copies.data(), GL_STREAM_DRAW);
  for (GLuint i = 0; i < ModelColumns; ++i) {
    glVertexAttribPointer(Attribute::Model + i, 3, GL_FLOAT, GL_FALSE, sizeof copies[0],
                          BufferOffset(i * sizeof(Vec3)));
    // Advances the matrix once per copy instead of once per vertex.
    glVertexAttribDivisor(Attribute::Model + i, 1);
    glEnableVertexAttribArray(Attribute::Model + i);
  }
  for (const IndexRun run : runs) DrawRun(run, copies.size());
  // The mesh's vertex array remembers these switches. Left on, they would make PaintOne read old
  // copies instead of the constants from Place.
  for (GLuint i = 0; i < ModelColumns; ++i) glDisableVertexAttribArray(Attribute::Model + i);
}

void Painter::FindCopiesInView(const DrawItem& item) {
  const Bounds shape = item.mesh->LocalBounds();
  // The farthest that any corner can be from the mesh's origin: a box from (-1, 0, -2) to (3, 1,
  // 1) gives the length of (3, 1, 2), about 3.74. Scaled, it is the radius of a sphere that holds
  // the copy however it is turned.
  const float reach = Length(glm::max(-shape.min, shape.max));
  copiesByDistance.clear();
  for (const Mat4& transform : item.transforms) {
    const Vec3 origin(transform[3]);
    if (!view.Sees(origin, reach * LargestScale(transform))) continue;
    copiesByDistance.emplace_back(DistanceSquared(origin, view.eye), &transform);
  }
  // A heap is many layers deep. Only a software renderer loses more on shading them all than the sort costs.
  const bool depthOnly = usedMaterial == nullptr;
  // Nearest first, so that the depth test rejects the hidden copies before they are shaded.
  if (!depthOnly && Quality::Get().software) std::ranges::sort(copiesByDistance);
  copies.clear();
  for (const auto& copy : copiesByDistance) copies.emplace_back(*copy.second);
}
