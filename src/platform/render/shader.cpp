/*
 * Loads shaders by name: it reads the source, fills in the includes, puts the common file in front
 * and has the program built. Results are kept for good, failed builds too, so a broken shader is
 * compiled only once. A missing file is not remembered and is looked for again at the next call.
 */
#include <fmt/core.h>

#include <algorithm>

#include "platform/render/internal/program.h"
#include "platform/render/material.h"
#include "platform/system/files.h"

namespace {

constexpr std::string_view IncludeDirective = "#include \"";
constexpr int DeepestInclude = 8;

/// A file of the shader folder with its includes filled in. Each file keeps its own line numbers for error messages.
std::optional<std::string> ReadSource(std::string_view path, int depth = 0) {
  const std::optional<std::string> file = Files::ReadAsset(fmt::format("Shaders/{}", path));
  // The shader itself is at depth 0, so includes nest up to 8 deep. The limit also stops a file
  // that includes itself, leaving an #error line there.
  if (!file || depth > DeepestInclude) return std::nullopt;

  std::string source = fmt::format("#line 1 {}\n", depth);
  std::string_view rest = *file;
  for (int number = 1; !rest.empty(); ++number) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    if (line.starts_with(IncludeDirective)) {
      const std::string_view quoted = line.substr(IncludeDirective.size());
      const std::string_view included = quoted.substr(0, quoted.find('"'));
      source += ReadSource(included, depth + 1).value_or(fmt::format("#error cannot include {}\n", included));
      source += fmt::format("#line {} {}\n", number + 1, depth);
    } else {
      source.append(line).push_back('\n');
    }
  }
  return source;
}

/// What `Find` read, compiled or not, by name.
std::map<std::string, Shader, std::less<>>& Known() {
  static std::map<std::string, Shader, std::less<>> known;
  return known;
}

}  // namespace

bool Shader::Loaded(std::string_view name) { return Known().contains(name); }

const Shader* Shader::Find(std::string_view name) {
  std::map<std::string, Shader, std::less<>>& known = Known();
  auto found = known.find(name);
  if (found == known.end()) {
    const std::optional<std::string> source = ReadSource(fmt::format("{}.glsl", name));
    if (!source) return nullptr;
    Shader shader;
    shader.name = name;
    shader.program = Program::Build(name, ReadSource("Include/Common.glsl").value_or("") + *source);
    // A map never moves its entries, so pointers given out earlier stay valid as shaders are
    // added.
    found = known.emplace(name, std::move(shader)).first;
  }
  return found->second.program ? &found->second : nullptr;
}
