#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/internal/gl.h"

/// A linked shader and the places of its uniforms. It lasts as long as the process.
class Program {
 public:
  /// A uniform that materials fill.
  struct Property {
    std::string name;
    GLenum type = 0;
    GLint location = -1;
    /// For a sampler.
    int textureUnit = 0;
  };

  /// The uniforms that the renderer fills; -1 where the shader has no use for one.
  struct BuiltIns {
    GLint viewProjection, cameraPosition, time, screenSize;
    GLint ambient, sunColor, towardsSun, lights, shadows, shadowCount;
  };

  static constexpr int ShadowMapUnit = 0;
  static constexpr int FirstPropertyUnit = 1;

  /// Null, with the driver's complaint logged, when the source is faulty.
  static std::shared_ptr<Program> Build(std::string_view name, const std::string& source);

  explicit Program(GLuint linked);

  GLuint id;
  BuiltIns builtIns;
  std::vector<Property> properties;
};
