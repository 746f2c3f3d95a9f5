/*
 * Brings meshes to the GPU when they are first seen and picks the index runs worth drawing.
 * BindVisible leads: it learns the layout if the mesh's version has changed, finds the runs that
 * can face the eye, and uploads only if there are some. Layout and upload each remember their own
 * version, so a mesh that shows only its back costs no GPU memory.
 */
#include "platform/render/internal/gpu_mesh.h"

#include <span>

namespace {

struct Stream {
  GLuint attribute;
  GLint components;
  GLenum type;
  std::span<const std::byte> bytes;
};

template <class T>
std::span<const std::byte> BytesOf(const std::vector<T>& values) {
  return std::as_bytes(std::span(values));
}

// The streams lie one after another in a single buffer, not interleaved. Four vertices with
// positions and normals put the positions at byte 0 and the normals at byte 48, 96 bytes in all.
void SendVertices(const MeshData& data, GLenum usage) {
  const Stream streams[] = {{Attribute::Position, 3, GL_FLOAT, BytesOf(data.positions)},
                            {Attribute::Normal, 3, GL_FLOAT, BytesOf(data.normals)},
                            {Attribute::Uv0, 2, GL_FLOAT, BytesOf(data.uv0)},
                            {Attribute::Uv1, 4, GL_FLOAT, BytesOf(data.uv1)},
                            {Attribute::Color, 4, GL_UNSIGNED_BYTE, BytesOf(data.colors)}};
  std::size_t total = 0;
  for (const Stream& stream : streams) total += stream.bytes.size();
  glBufferData(GL_ARRAY_BUFFER, total, nullptr, usage);

  std::size_t offset = 0;
  for (const Stream& stream : streams) {
    if (stream.bytes.empty()) {
      // With its array off, the attribute takes the constant that Painter::BeginPass sets.
      glDisableVertexAttribArray(stream.attribute);
      continue;
    }
    glBufferSubData(GL_ARRAY_BUFFER, offset, stream.bytes.size(), stream.bytes.data());
    // Normalising matters only to the colour bytes, which become 0 to 1; GL ignores the flag for
    // floats.
    glVertexAttribPointer(stream.attribute, stream.components, stream.type, GL_TRUE, 0, BufferOffset(offset));
    glEnableVertexAttribArray(stream.attribute);
    offset += stream.bytes.size();
  }
}

void SendIndices(const MeshData& data, GLenum usage) {
  std::vector<std::uint32_t> all;
  for (const Submesh& submesh : data.submeshes) all.insert(all.end(), submesh.indices.begin(), submesh.indices.end());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, BytesOf(all).size(), all.data(), usage);
}

// Joins a run to the last one when they touch, which saves a draw call: {0, 6} followed by {6, 3}
// becomes {0, 9}.
void Append(std::vector<IndexRun>& runs, IndexRun run) {
  if (run.count == 0) return;
  if (!runs.empty() && runs.back().first + runs.back().count == run.first) {
    runs.back().count += run.count;
  } else {
    runs.push_back(run);
  }
}

}  // namespace

bool GpuMesh::EverDrawn(const Mesh& mesh) { return mesh.gpu && mesh.gpu->vertexArray; }

void GpuMesh::BindVisible(const Mesh& mesh, int submesh, std::optional<Vec3> eye, std::vector<IndexRun>& runs) {
  if (!mesh.gpu) mesh.gpu = std::make_shared<GpuMesh>();
  GpuMesh& gpu = *mesh.gpu;
  if (gpu.layoutVersion != mesh.Version()) gpu.LearnLayout(mesh);
  gpu.FindRuns(submesh, eye, runs);
  if (!runs.empty() && gpu.uploadedVersion != mesh.Version()) {
    gpu.Upload(mesh);
    // Upload learns the layout anew, so the runs found before it may no longer fit the indices
    // that were sent.
    gpu.FindRuns(submesh, eye, runs);
  }
  if (!runs.empty()) glBindVertexArray(gpu.vertexArray);
  // The geometry of an on-demand mesh is dropped on every path, even when nothing was visible, so
  // that it doesn't stay in memory.
  if (mesh.OnDemand()) mesh.geometry.reset();
}

void GpuMesh::LearnLayout(const Mesh& mesh) {
  layoutVersion = mesh.Version();
  parts.clear();
  std::uint32_t first = 0;
  for (const Submesh& submesh : mesh.Data().submeshes) {
    const auto count = static_cast<std::uint32_t>(submesh.indices.size());
    // The first index counts through all submeshes, just as SendIndices strings them together.
    parts.push_back({{first, count}, submesh.facings});
    first += count;
  }
}

void GpuMesh::FindRuns(int submesh, std::optional<Vec3> eye, std::vector<IndexRun>& runs) const {
  runs.clear();
  const bool isOne = submesh >= 0 && submesh < std::ssize(parts);
  for (const Part& part : isOne ? std::span(parts).subspan(submesh, 1) : std::span(parts)) {
    if (!eye || part.facings.empty()) {
      Append(runs, part.whole);
      continue;
    }
    for (const FacingRun& facing : part.facings) {
      // An eye at or behind the rearmost plane of a facing sees none of its fronts. With normal
      // (0, 1, 0) and a rear plane at 2, an eye at height 1.5 skips the run.
      if (Dot(facing.normal, *eye) <= facing.rearPlane) continue;
      Append(runs, {part.whole.first + facing.firstIndex, facing.indexCount});
    }
  }
}

void GpuMesh::Upload(const Mesh& mesh) {
  // A recipe that runs a second time need not give what it gave the first.
  LearnLayout(mesh);
  // A mesh that is sent a second time will probably change again, unless it is merely being
  // rebuilt on demand.
  const GLenum usage = vertexArray && !mesh.OnDemand() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  if (!vertexArray) {
    vertexArray = GlObject(GlObject::Kind::VertexArray);
    vertices = GlObject(GlObject::Kind::Buffer);
    indices = GlObject(GlObject::Kind::Buffer);
  }
  // Bound first, because the vertex array records the index buffer and the attribute pointers that
  // are set after it.
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  SendVertices(mesh.Data(), usage);
  SendIndices(mesh.Data(), usage);
  uploadedVersion = mesh.Version();
}
