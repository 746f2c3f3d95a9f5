/*
 * Keeps GL names alive for as long as their owners and chooses the renderer's quality. A GlObject
 * makes its name at construction and at destruction only queues it; DeleteAbandoned later empties
 * the queue, and must run while the context is current. Quality::Get looks at the driver's name
 * once and gives the same answer from then on.
 */
#include "platform/render/internal/gl.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// GL's functions for making and deleting names have the same signature for each of these kinds, so
// the buffer types fit them all.
struct Lifecycle {
  PFNGLGENBUFFERSPROC generate;
  PFNGLDELETEBUFFERSPROC remove;
};

/// By `GlObject::Kind`.
constexpr Lifecycle Lifecycles[] = {
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenTextures, glDeleteTextures},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {glGenQueries, glDeleteQueries},
};

/// Never freed, so that statics may let go of meshes and textures in any order at exit.
std::vector<std::pair<GlObject::Kind, GLuint>>& Abandoned() {
  static auto* names = new std::vector<std::pair<GlObject::Kind, GLuint>>;
  return *names;
}

bool IsSoftwareRenderer() {
  const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // GL returns null when there is no current context, and the machine then counts as hardware.
  const std::string_view renderer = text ? text : "";
  return std::ranges::any_of(std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "SwiftShader"},
                             [&](std::string_view name) { return renderer.find(name) != std::string_view::npos; });
}

}  // namespace

GlObject::GlObject(Kind objectKind) : kind(objectKind) { Lifecycles[static_cast<int>(kind)].generate(1, &name); }

GlObject::~GlObject() {
  // An object that was moved from or built without a kind has name 0 and owns nothing.
  if (name) Abandoned().emplace_back(kind, name);
}

void GlObject::DeleteAbandoned() {
  for (const auto& [oldKind, oldName] : Abandoned()) Lifecycles[static_cast<int>(oldKind)].remove(1, &oldName);
  Abandoned().clear();
}

const Quality& Quality::Get() {
  static constexpr Quality Software{.software = true, .samples = 0, .shadowSize = 512, .shadowTaps = 2};
  static constexpr Quality Hardware{.software = false, .samples = 4, .shadowSize = 1024, .shadowTaps = 3};
  // Kept for the rest of the run, so the first call needs a current context.
  static const bool software = IsSoftwareRenderer();
  return software ? Software : Hardware;
}
