/*
 * Compiles one source text twice, as vertex and as fragment shader, and links the two into a
 * program. Build gives up at the first step that fails, so the constructor only gets linked
 * programs. There the uniforms are looked up and each sampler is tied to its texture unit for
 * good. All of it needs a current GL context, and a successful build leaves the new program in
 * use.
 */
#include "platform/render/internal/program.h"

#include "platform/core/log.h"

namespace {

// The version directive has to open the text, so shader sources must not bring their own. GLSL ES
// does not turn integers into floats, hence the ".0": a size of 1024 becomes 1024.0.
std::string Preamble(GLenum stage) {
  const Quality& quality = Quality::Get();
  return fmt::format(
      "#version 300 es\nprecision highp float;\nprecision highp int;\n#define {}\n#define {}_RENDERER\n"
      "#define SHADOW_SIZE {}.0\n#define SHADOW_TAPS {}\n#define SHADOW_ZOOM {:f}\n",
      stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", quality.software ? "SOFTWARE" : "HARDWARE", quality.shadowSize,
      quality.shadowTaps, quality.ShadowZoom());
}

/// Whether a shader was compiled or a program linked. Logs the reason if not.
bool Succeeded(std::string_view name, GLuint object, GLenum step, PFNGLGETSHADERIVPROC getStatus,
               PFNGLGETSHADERINFOLOGPROC getLog) {
  GLint status = GL_FALSE;
  getStatus(object, step, &status);
  if (status == GL_TRUE) return true;
  char reason[2048] = "";
  getLog(object, sizeof reason, nullptr, reason);
  Log::Error("Shader \"{}\" failed to compile: {}", name, reason);
  return false;
}

bool AttachStage(GLuint program, GLenum stage, std::string_view name, const std::string& source) {
  const std::string preamble = Preamble(stage);
  const char* texts[] = {preamble.c_str(), source.c_str()};
  const GLuint shader = glCreateShader(stage);
  // GL joins the two texts as if they were one.
  glShaderSource(shader, 2, texts, nullptr);
  glCompileShader(shader);
  const bool compiled = Succeeded(name, shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
  glAttachShader(program, shader);
  // Only marks the shader for deletion. It lives on while attached, and goes when the program
  // does.
  glDeleteShader(shader);
  return compiled;
}

/// Gives each sampler a texture unit of its own.
std::vector<Program::Property> FindProperties(GLuint program) {
  std::vector<Program::Property> properties;
  int unit = Program::FirstPropertyUnit;
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[64];
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, sizeof name, nullptr, &size, &type, name);
    // The underscore marks what materials fill; the renderer's own uniforms start with "u".
    if (name[0] != '_') continue;
    properties.push_back({name, type, glGetUniformLocation(program, name)});
    if (type != GL_SAMPLER_2D) continue;
    properties.back().textureUnit = unit;
    // Writes to the program in use, so that has to be this one. With a sampler, a float and
    // another sampler, the samplers get units 1 and 2, and the float takes none.
    glUniform1i(properties.back().location, unit++);
  }
  return properties;
}

}  // namespace

std::shared_ptr<Program> Program::Build(std::string_view name, const std::string& source) {
  const GLuint program = glCreateProgram();
  if (AttachStage(program, GL_VERTEX_SHADER, name, source) && AttachStage(program, GL_FRAGMENT_SHADER, name, source)) {
    glLinkProgram(program);
    if (Succeeded(name, program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog)) {
      return std::make_shared<Program>(program);
    }
  }
  glDeleteProgram(program);
  return nullptr;
}

Program::Program(GLuint linked) : id(linked) {
  // A uniform that the shader lacks gives -1, and GL silently ignores writes to that location.
  const auto find = [&](const char* name) { return glGetUniformLocation(id, name); };
  builtIns = {.viewProjection = find("uViewProjection"),
              .cameraPosition = find("uCameraPosition"),
              .time = find("uTime"),
              .screenSize = find("uScreenSize"),
              .ambient = find("uAmbient"),
              .sunColor = find("uSunColor"),
              .towardsSun = find("uTowardsSun"),
              .lights = find("uLights"),
              .shadows = find("uShadows"),
              .shadowCount = find("uShadowCount")};
  glUseProgram(id);
  // The shadow map has a unit to itself, because GL refuses to draw when samplers of different
  // types share one.
  glUniform1i(find("uShadowMap"), ShadowMapUnit);
  properties = FindProperties(id);
}
