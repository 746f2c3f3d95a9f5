#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/render/texture.h"

class Program;

/// A GPU program, from the file "Shaders/<name>.glsl" of the asset folder. "Include/Common.glsl" tells how to write
/// one.
class Shader {
 public:
  /// Null when there is no such file, or when it fails to compile, which is logged.
  static const Shader* Find(std::string_view name);
  /// Whether `Find` has loaded it already, compiled or not, so that it answers at once.
  static bool Loaded(std::string_view name);

  const std::string& Name() const { return name; }
  Program& GetProgram() const { return *program; }

 private:
  std::string name;
  std::shared_ptr<Program> program;
};

/// The shaders that come with the platform.
namespace StandardShader {
inline constexpr std::string_view Lit = "Standard/Lit";
inline constexpr std::string_view Unlit = "Standard/Unlit";
inline constexpr std::string_view Particles = "Standard/Particles";
inline constexpr std::string_view FlatColor = "Standard/FlatColor";
inline constexpr std::string_view Sprite = "Standard/Sprite";
}  // namespace StandardShader

/// Queues up to `LastOpaque` draw front to back within a queue, later ones back to front.
namespace RenderQueue {
inline constexpr int Opaque = 2000;
inline constexpr int LastOpaque = 2500;
inline constexpr int Transparent = 3000;
}  // namespace RenderQueue

enum class Blend { Opaque, Alpha, Additive };
enum class DepthTest { InFront, Behind, Always };
enum class Cull { Back, Front, None };
/// `Mark` flags the pixels that it draws for the rest of the frame; `Unmarked` draws only outside them.
enum class Stencil { Ignore, Mark, Unmarked };

struct DrawState {
  int queue = RenderQueue::Opaque;
  Blend blend = Blend::Opaque;
  DepthTest depthTest = DepthTest::InFront;
  Cull cull = Cull::Back;
  Stencil stencil = Stencil::Ignore;
  bool writesDepth = true;
  bool writesColor = true;

  static constexpr DrawState Transparent(Blend blend, int queue = RenderQueue::Transparent) {
    return {.queue = queue, .blend = blend, .writesDepth = false};
  }

  bool operator==(const DrawState&) const = default;
};

/// A shader with values for its uniforms. The standard ones read "_BaseColor" and "_BaseMap", and the lit one also
/// "_Smoothness", "_Metallic" and "_EmissionColor".
class Material {
 public:
  /// Without a shader nothing is drawn.
  static std::shared_ptr<Material> On(const Shader* shader, DrawState state = {});
  std::shared_ptr<Material> Copy() const;

  const Shader* GetShader() const { return shader; }

  void Set(std::string_view property, float value);
  void Set(std::string_view property, Vec4 value);
  /// Reaches the shader as linear colour.
  void Set(std::string_view property, Color value);
  void Set(std::string_view property, TexturePtr value);

  /// Clear or null where the property is not set.
  Color GetColor(std::string_view property) const;
  TexturePtr GetTexture(std::string_view property) const;
  /// What the shader reads for a property that is no texture: the material's own value, else the global one.
  Vec4 Uniform(std::string_view property) const;

  std::string name;
  DrawState state;

 private:
  struct Property {
    Vec4 uniform;
    Color color = Colors::Clear;
    TexturePtr texture;
  };

  const Property* Find(std::string_view property) const;

  const Shader* shader = nullptr;
  std::map<std::string, Property, std::less<>> properties;
};

using MaterialPtr = std::shared_ptr<Material>;

/// Values for the uniforms of that name in every shader.
namespace ShaderGlobals {
void Set(std::string_view property, Vec4 value);
std::optional<Vec4> Get(std::string_view property);
void Clear();
}  // namespace ShaderGlobals
