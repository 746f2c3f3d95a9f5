#pragma once

#include <GLES3/gl3.h>

#include <utility>

/// Owns one GL name. It may be destroyed at any time, even after the context: the name is only handed in, to be deleted
/// when the next frame is drawn.
class GlObject {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Query };

  GlObject() = default;
  explicit GlObject(Kind objectKind);
  GlObject(GlObject&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    return *this;
  }
  ~GlObject();

  static void DeleteAbandoned();

  operator GLuint() const { return name; }

 private:
  Kind kind = Kind::Buffer;
  GLuint name = 0;
};

/// What the renderer allows itself on this machine.
struct Quality {
  static const Quality& Get();

  /// The processor does the drawing, so every pixel is dear.
  bool software;
  /// 0 for no multisampling.
  int samples;
  int shadowSize;
  /// A shadow is the mean of this many lookups each way.
  int shadowTaps;

  /// A shadow map's face sees a little more than its quarter turn, so that the filter never runs off its edge.
  float ShadowZoom() const { return 1 - 6.0f / shadowSize; }
};

inline void SetGlSwitch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// GL takes offsets into buffers as pointers.
inline const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }
